// The bytes of hexadecimal and binary strings.
#include "frontend/literals.h"

#include <string>

std::string bytesOfDigits(std::string digits, int bits) {
    size_t perByte = 8 / static_cast<size_t>(bits);
    // The outer remainder adds nothing when the digits already fill whole bytes; three hexadecimal
    // digits 1AB get one zero and become 01 AB.
    digits.insert(0, (perByte - digits.size() % perByte) % perByte, '0');
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += perByte)
        bytes += static_cast<char>(std::stoi(digits.substr(i, perByte), nullptr, bits == 4 ? 16 : 2));
    return bytes;
}

std::string bytesHoldingNul(const std::string &written) {
    // Two quotes and a letter are the least; shorter text would break the index size() - 2 below.
    if (written.size() < 3) return "";
    char quote = written.front(), letter = written.back();
    int bits = letter == 'x' || letter == 'X' ? 4 : letter == 'b' || letter == 'B' ? 1 : 0;
    if (bits == 0 || (quote != '\'' && quote != '"') || written[written.size() - 2] != quote) return "";
    std::string digits;
    // Stops before the closing quote and the letter, so '41 00'x leaves 4100.
    for (size_t i = 1; i + 2 < written.size(); ++i)
        if (written[i] != ' ') digits += written[i];
    std::string bytes = bytesOfDigits(digits, bits);
    return bytes.find('\0') != std::string::npos ? bytes : "";
}
