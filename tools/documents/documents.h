// The suite's documents (SERVICE\lic.txt, SERVICE\Readme.rtf), written from UTF-8 sources kept
// in the repository: a Windows-1251 text with CR LF line ends, and a small RTF document.
#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// The text in Windows-1251 with every line ended by CR LF (a CR LF in the source stays one).
std::string WindowsText(std::wstring_view text);

// An RTF document (code page 1251) of the text. Paragraphs are separated by empty lines; a
// paragraph's lines are joined with blanks; a paragraph that begins with "# " is a heading.
// Letters outside ASCII are written as \'hh escapes of their Windows-1251 byte.
std::string RtfDocument(std::wstring_view text);

}  // namespace zorvik
