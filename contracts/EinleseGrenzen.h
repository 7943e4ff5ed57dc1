// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The largest file "Einlesen" puts into the memo. A word-wrapped memo lays out
// a text in time that grows with its size, and a long line in time that grows
// faster than its length; beyond these limits the window would freeze for
// more than half a second (bench/einlesen_bench). A list line longer than a
// term may be can never be drawn anyway.

#include <cstddef>
#include <string>

// In bytes of the file; a line is counted without its line break.
inline constexpr std::size_t MaxEinleseBytes = 768 * 1024;
inline constexpr std::size_t MaxEinleseZeile = 32 * 1024;

// True when the file's bytes stay within both limits. Lines end at CR LF, at a
// CR alone and at an LF alone, as in the memo.
bool PasstInMemo(const std::string& Bytes);

// The limits for messages, Windows-1252: "höchstens 768 KiB, eine Zeile
// höchstens 32 KiB".
std::string GrenzenText();

// Why a pasted or dropped text beyond the limits goes not into a memo.
std::string EinfuegenZuGrossText();
