#pragma once
// Rewrites a PDF so that each of its streams is stored as ASCII
// hexadecimal text (/ASCIIHexDecode) rather than compressed: what a
// service that reads letters as text needs. Its own translation unit in
// C++17, like the protection step: qpdf's headers do not compile as C++20
// under clang.

#include <string>

namespace vx {

// APdf's bytes with every stream qpdf can decode stored in ASCII
// hexadecimal (a stream it cannot decode, an image say, is kept as it is);
// an encrypted document stays encrypted. Raises qpdf's exceptions
// (std::exception) on a damaged document.
std::string FluxEnHexaAscii(const std::string& APdf);

}  // namespace vx
