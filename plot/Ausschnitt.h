// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The section of the graph that the clipboard copy takes.

struct Ausschnitt {
    int Links;
    int Oben;
    int Breite;
    int Hoehe;
    friend bool operator==(const Ausschnitt&, const Ausschnitt&) = default;
};

// The rectangle from the top-left corner of the first corner button to the
// bottom-right corner of the second (right and bottom exclusive). Corners in
// the wrong order are exchanged, so the user gets the rectangle he marked.
Ausschnitt AusschnittZwischen(int Links1, int Oben1, int Rechts2, int Unten2);

inline bool OhneFlaeche(const Ausschnitt& A) { return A.Breite == 0 || A.Hoehe == 0; }

// The section on an image drawn at a device pixel ratio, in its device
// pixels: each edge at the first device pixel of the logical one it lies on.
Ausschnitt InGeraetepixeln(const Ausschnitt& A, double Verhaeltnis);
