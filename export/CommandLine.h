// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of schaubild-export: what to draw, how, and where to.
// Texts stay the bytes they came as; messages are German UTF-8.

#include "worksheet/BlattEinstellungen.h"

#include <optional>
#include <string>
#include <vector>

enum class Format { Png, Svg, Pdf, Tikz };

// "arbeitsblatt": a figure for worksheets; "bildschirm": the graph window's
// and the printed page's pictures.
enum class Stil { Arbeitsblatt, Bildschirm };

// "bildschirm": the graph window's colours on black; "druck": black on white
// with the printer's pens and sampling.
enum class Colours { Screen, Print };

struct ExportRequest {
    // The ZEILE arguments in their order.
    std::vector<std::string> lines;
    // --liste; "-" is standard input.
    std::optional<std::string> listFile;
    // The texts of the fields LEx, LEy and M(x|y).
    std::string lex = "1";
    std::string ley = "1";
    std::string mx = "0";
    std::string my = "0";
    bool derivatives = false;
    bool caption = false;
    Colours colours = Colours::Screen;
    std::string output;
    Format format = Format::Png;
    int pixelWidth = 1024;
    int pixelHeight = 768;
    // The PNG's device pixel ratio: its pixels are the logical size above
    // times the ratio, drawn as the graph window draws on such a screen.
    double scale = 1;
    double frameWidthCm = 16;
    Stil stil = Stil::Arbeitsblatt;
    // The worksheet's own options; its names still in the terminal's encoding.
    BlattEinstellungen blatt;
};

struct ParsedCommandLine {
    enum class Action { Export, Help, Version, Fail };
    Action action = Action::Fail;
    ExportRequest request;
    // For Fail: what is wrong, one line without the program's name.
    std::string error;
};

// The arguments after the program's name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// What --help prints.
extern const char* const helpText;
