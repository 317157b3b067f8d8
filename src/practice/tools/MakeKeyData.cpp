// Builds the Typewriter's keyboard data file "key5.dat" from its readable
// source (assets/keyboard/typewriter-keys.txt; the format is described at its
// top). The source is checked against the keyboard the window draws, so a
// bad edit fails the build with the line to fix instead of lighting the
// wrong key.
//
//     lexaroo_make_keys SOURCE OUTPUT
//
// The output holds one line "row,place,code" for each character code 33..126
// in order: a negative row asks for the left Shift, a negative place for the
// right one; the code is there for people reading the file.
#include "DrawnKeys.h"

#include <array>
#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace lexaroo;

namespace {

enum class Shift { None, Left, Right, Bad };

struct Record {
    int line = 0; // where the character was given; 0 = not yet
    int row = 0;
    int place = 0;
};

Shift ParseShift(const std::string& s)
{
    if (s == "none")
        return Shift::None;
    if (s == "left")
        return Shift::Left;
    if (s == "right")
        return Shift::Right;
    return Shift::Bad;
}

bool ParseNumber(const std::string& s, int& out)
{
    if (s.empty() || s.size() > 2 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::stoi(s);
    return true;
}

// One printable character other than the space.
bool ParseChar(const std::string& s, int& out)
{
    if (s.size() != 1)
        return false;
    out = static_cast<unsigned char>(s[0]);
    return out >= keys::kFirstCode && out <= keys::kLastCode;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: lexaroo_make_keys SOURCE OUTPUT\n";
        return 2;
    }
    const std::string sourcePath = argv[1];
    std::ifstream source(sourcePath);
    if (!source) {
        std::cerr << sourcePath << ": cannot be read\n";
        return 1;
    }

    std::array<Record, keys::kRecordCount> records{};
    int errors = 0;
    auto error = [&](int line, const std::string& what) {
        std::cerr << sourcePath << ':' << line << ": " << what << '\n';
        ++errors;
    };
    auto assign = [&](int line, int code, int row, int place, Shift shift) {
        Record& r = records[code - keys::kFirstCode];
        if (r.line != 0) {
            error(line, std::string("'") + static_cast<char>(code) + "' is already given on line "
                            + std::to_string(r.line));
            return;
        }
        r = {line, shift == Shift::Left ? -row : row, shift == Shift::Right ? -place : place};
    };

    std::string text;
    for (int line = 1; std::getline(source, text); ++line) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        std::istringstream in(text);
        std::vector<std::string> fields;
        for (std::string f; in >> f;)
            fields.push_back(f);
        if (fields.empty() || fields[0][0] == '#')
            continue;
        if (fields.size() != 5) {
            error(line, "expected five fields");
            continue;
        }
        const bool standIn = fields[0] == "stand-in";
        int row = 0, place = 0, plain = 0, shifted = 0;
        const std::string& rowText = standIn ? fields[2] : fields[0];
        const std::string& placeText = standIn ? fields[3] : fields[1];
        if (!ParseNumber(rowText, row) || !ParseNumber(placeText, place)
            || keys::KeyIndex(row, place) < 0) {
            error(line, "no key is drawn at row " + rowText + ", place " + placeText);
            continue;
        }
        const Shift shift = ParseShift(fields[4]);
        if (shift == Shift::Bad || (!standIn && shift == Shift::None)) {
            error(line, "the Shift must be " + std::string(standIn ? "none, " : "") + "left or right");
            continue;
        }
        if (standIn) {
            if (!ParseChar(fields[1], plain)) {
                error(line, "not a character from 33 to 126: " + fields[1]);
                continue;
            }
            assign(line, plain, row, place, shift);
            continue;
        }
        if (!ParseChar(fields[2], plain) || !ParseChar(fields[3], shifted)) {
            error(line, "the plain and shifted characters must each be one character from 33 to 126");
            continue;
        }
        const char caption = keys::KeyCaption(row, place);
        if (std::toupper(plain) != caption) {
            error(line, std::string("the key drawn there shows '") + caption + "', not '"
                            + static_cast<char>(plain) + "'");
            continue;
        }
        assign(line, plain, row, place, Shift::None);
        assign(line, shifted, row, place, shift);
    }

    for (int code = keys::kFirstCode; code <= keys::kLastCode; ++code)
        if (records[code - keys::kFirstCode].line == 0)
            error(0, std::string("no key types '") + static_cast<char>(code) + "' ("
                         + std::to_string(code) + ")");
    if (errors > 0) {
        std::cerr << sourcePath << ": " << errors << " error(s); key5.dat not written\n";
        return 1;
    }

    std::ostringstream out;
    for (int code = keys::kFirstCode; code <= keys::kLastCode; ++code) {
        const Record& r = records[code - keys::kFirstCode];
        out << r.row << ',' << r.place << ',' << code << '\n';
    }
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file.flush()) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
