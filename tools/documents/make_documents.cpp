// Writes one of the suite's documents from its UTF-8 source:
//   make_documents text SOURCE OUT   Windows-1251, CR LF line ends
//   make_documents rtf SOURCE OUT    an RTF document
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "common/file_paths.h"
#include "tools/documents/documents.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: make_documents text|rtf SOURCE OUT\n", stderr);
    return 2;
  }
  const std::string kind = argv[1];
  std::ifstream source(argv[2], std::ios::binary);
  if (!source) {
    std::fprintf(stderr, "make_documents: cannot read %s\n", argv[2]);
    return 1;
  }
  const std::wstring text = zorvik::FromUtf8(
      std::string(std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()));
  std::string document;
  if (kind == "text") {
    document = zorvik::WindowsText(text);
  } else if (kind == "rtf") {
    document = zorvik::RtfDocument(text);
  } else {
    std::fprintf(stderr, "make_documents: unknown kind %s\n", argv[1]);
    return 2;
  }
  std::ofstream out(argv[3], std::ios::binary);
  out << document;
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_documents: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
