/*
 * Turns already decoded wide text into two document forms: a Windows-1251 text with CR LF line
 * ends, and an RTF document. Both split the text with Lines, which breaks on LF and drops a CR
 * just before it, so CR LF and bare LF sources give the same lines. RtfDocument groups non-empty
 * lines into paragraphs and writes each through RtfText, which escapes backslashes and braces and
 * writes every byte above 0x7F as \'hh, so the output is all ASCII.
 */
#include "tools/documents/documents.h"

#include <cstdio>
#include <vector>

#include "common/cp1251.h"

namespace zorvik {
namespace {

std::vector<std::wstring> Lines(std::wstring_view text) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  // Using <= lets a text that ends with LF produce a final empty line, which is popped below. For
  // "a\n\n" the loop gives "a", "", "" and only the last is dropped; empty text gives one empty
  // line and then none.
  while (start <= text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring_view::npos) end = text.size();
    std::wstring line(text.substr(start, end - start));
    // Drops the CR of a CR LF, so each line end becomes one CR LF in WindowsText and not two.
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  // A final line end does not start another line.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The text's characters as RTF: the control characters of RTF escaped, the rest of ASCII as
// is, everything else as its Windows-1251 byte.
std::string RtfText(std::wstring_view text) {
  std::string out;
  for (const char byte : ToCp1251(text)) {
    const auto value = static_cast<unsigned char>(byte);
    if (byte == '\\' || byte == '{' || byte == '}') {
      out += '\\';
      out += byte;
    } else if (value < 0x80) {
      out += byte;
    } else {
      char escape[8];
      // For example 0xC0 becomes the four characters \'c0, which with the terminator fit in the
      // 8-byte buffer.
      std::snprintf(escape, sizeof escape, "\\'%02x", value);
      out += escape;
    }
  }
  return out;
}

}  // namespace

std::string WindowsText(std::wstring_view text) {
  std::string out;
  // Every line gets CR LF, the last one too, so "Ая\nb" ends with CR LF.
  for (const auto& line : Lines(text)) out += ToCp1251(line) + "\r\n";
  return out;
}

std::string RtfDocument(std::wstring_view text) {
  // RTF header: code page 1251, font 0 Arial with character set 204, and body size 20 half-points.
  std::string out =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
      "{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}}\r\n"
      "\\viewkind4\\uc1\\pard\\f0\\fs20\r\n";
  std::vector<std::wstring> paragraph;
  auto flush = [&] {
    if (paragraph.empty()) return;
    std::wstring joined;
    for (const auto& line : paragraph) joined += (joined.empty() ? L"" : L" ") + line;
    paragraph.clear();
    // Only the joined text's start is tested, so "# " counts only on a paragraph's first line. The
    // heading is bold at 28 half-points with the marker removed.
    if (joined.starts_with(L"# ")) {
      out += "{\\b\\fs28 " + RtfText(joined.substr(2)) + "}\\par\\par\r\n";
    } else {
      out += RtfText(joined) + "\\par\\par\r\n";
    }
  };
  for (const auto& line : Lines(text)) {
    if (line.empty()) {
      // Runs of empty lines flush only once, because later flushes find the paragraph empty and
      // give no extra break.
      flush();
    } else {
      paragraph.push_back(line);
    }
  }
  // Writes the last paragraph when the text does not end with an empty line.
  flush();
  out += "}\r\n";
  return out;
}

}  // namespace zorvik
