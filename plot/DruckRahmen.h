// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the frame lies on a printed page: one grid square comes out at about
// 1 cm on A4.

struct DruckRahmen {
    int Links;
    int Hoehe;
    int Breite;
    friend bool operator==(const DruckRahmen&, const DruckRahmen&) = default;
};

// On a page of Seitenbreite x Seitenhoehe device pixels: Links = Round(PW * 0.1),
// Hoehe = Round(PH * 0.4389), Breite = Round(PW * 0.79), with the factors as
// exact decimals and a half going to the even neighbour.
DruckRahmen RahmenAufSeite(int Seitenbreite, int Seitenhoehe);
