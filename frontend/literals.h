// The bytes that hexadecimal and binary strings stand for: the scanner checks such a string and
// takes its bytes, and the grammar builds at run time a string whose bytes hold '00'x, at which
// the tree's texts end.
#ifndef QUILLFEN_FRONTEND_LITERALS_H
#define QUILLFEN_FRONTEND_LITERALS_H

#include <string>

// The bytes of hexadecimal (bits 4) or binary (bits 1) digits without blanks, the first filled
// with zeros on the left to whole bytes.
std::string bytesOfDigits(std::string digits, int bits);

// The bytes of a hexadecimal or binary string as the scanner accepted it (quotes and letter
// included: '41 00'x) when they hold '00'x; "" for any other token.
std::string bytesHoldingNul(const std::string &written);

#endif
