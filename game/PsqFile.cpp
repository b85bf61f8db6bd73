#include "PsqFile.h"

#include "GameRecord.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace kesto {

namespace {

constexpr std::string_view kHeaderWord = "Piskvorky ";
// Our board's header, written as the managers write it.
const std::string kHeader = "Piskvorky " + std::to_string(kBoardSide) + "x" + std::to_string(kBoardSide)
                            + ", 11:11, 0";

// The text split into lines, without their endings: "\n", "\r\n", or a
// bare "\r" as old Mac programs write them.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Reads a whole number from the front of `text` and moves past it.
std::optional<long long> takeNumber(std::string_view& text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end == text.data()) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    // A number too large to hold lies off any board all the same.
    return error == std::errc::result_out_of_range ? std::numeric_limits<long long>::max() : value;
}

bool takeChar(std::string_view& text, char wanted)
{
    if (text.empty() || text.front() != wanted) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

struct MoveLine {
    long long x = 0;
    long long y = 0;
};

// "x,y,ms", blanks allowed around each number, or "x,y" without the think
// time; nothing when the line is not a stone.
std::optional<MoveLine> moveLine(std::string_view line)
{
    std::vector<long long> numbers;
    for (;;) {
        std::string_view field = trimmed(line.substr(0, line.find(',')));
        const auto number = takeNumber(field);
        if (!number || !field.empty()) {
            return std::nullopt;
        }
        numbers.push_back(*number);
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) {
            break;
        }
        line.remove_prefix(comma + 1);
    }
    if (numbers.size() < 2 || numbers.size() > 3) {
        return std::nullopt;
    }
    return MoveLine{numbers[0], numbers[1]};
}

// A line that sets out to be a stone (a number, then a comma) but is not one
// that can be read: it is refused, never taken for the end of the stones.
bool looksLikeAStone(std::string_view line)
{
    const std::string_view start = trimmed(line);
    const bool number = !start.empty() && (std::isdigit(static_cast<unsigned char>(start.front())) != 0
                                           || (start.size() > 1 && start.front() == '-'
                                               && std::isdigit(static_cast<unsigned char>(start[1])) != 0));
    return number && start.find(',') != std::string_view::npos;
}

// The board's size from a header line, or a reason it is no header.
std::string headerFault(std::string_view line)
{
    if (line.substr(0, kHeaderWord.size()) != kHeaderWord) {
        return "not a game record: the first line should begin with \"Piskvorky "
               + std::to_string(kBoardSide) + "x" + std::to_string(kBoardSide) + "\"";
    }
    line.remove_prefix(kHeaderWord.size());
    const auto width = takeNumber(line);
    if (!width || !takeChar(line, 'x')) {
        return "the first line gives no board size";
    }
    const auto height = takeNumber(line);
    if (!height) {
        return "the first line gives no board size";
    }
    if (*width != kBoardSide || *height != kBoardSide) {
        return "a game on a " + std::to_string(*width) + "x" + std::to_string(*height) + " board; Kesto's is "
               + std::to_string(kBoardSide) + "x" + std::to_string(kBoardSide);
    }
    return {};
}

} // namespace

std::string PsqFile::Contents::faultText() const
{
    return "line " + std::to_string(faultLine) + ": " + fault;
}

PsqFile::Contents PsqFile::read(std::string_view text)
{
    Contents contents;
    // The whole file refused: the line (`at` counted from 0) and why.
    const auto refused = [](std::size_t at, std::string why) {
        Contents fault;
        fault.faultLine = static_cast<int>(at + 1);
        fault.fault = std::move(why);
        return fault;
    };
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    const std::vector<std::string_view> lines = linesOf(text);
    const std::string header = lines.empty() ? headerFault({}) : headerFault(lines.front());
    if (!header.empty()) {
        return refused(0, header);
    }
    std::vector<std::size_t> lineOfMove; // counted from 0, as `lines` is
    std::size_t line = 1;
    for (; line < lines.size(); ++line) {
        if (trimmed(lines[line]).empty()) {
            continue; // a blank line between stones holds nothing
        }
        const auto move = moveLine(lines[line]);
        if (!move) {
            break;
        }
        const auto inRange = [](long long value) {
            return static_cast<int>(std::clamp<long long>(value, 0, kBoardSide + 1));
        };
        if (!onBoard(inRange(move->y), inRange(move->x))) {
            return refused(line, "the stone " + std::string(trimmed(lines[line])) + " lies off the "
                                     + std::to_string(kBoardSide) + " by " + std::to_string(kBoardSide) + " board");
        }
        contents.moves.push_back(cellAt(static_cast<int>(move->y), static_cast<int>(move->x)));
        lineOfMove.push_back(line);
    }
    // What follows the stones is the managers' own; a stone among it would
    // be a stone dropped without a word.
    for (std::size_t rest = line; rest < lines.size(); ++rest) {
        if (trimmed(lines[rest]).empty()) {
            continue;
        }
        if (rest > line && moveLine(lines[rest])) {
            return refused(rest, "a stone after line " + std::to_string(line + 1) + ", where the stones ended");
        }
        if (looksLikeAStone(lines[rest])) {
            std::string why(trimmed(lines[rest]));
            return refused(rest, why.append(" is not a stone; a stone is written x,y,ms"));
        }
        contents.trailer.emplace_back(lines[rest]);
    }
    GameRecord record;
    record.moves = contents.moves;
    if (const auto fault = playRecord(record).fault) {
        return refused(lineOfMove.at(fault->move), fault->reason);
    }
    return contents;
}

std::string PsqFile::write(const std::vector<CellIndex>& moves, const std::vector<std::string>& trailer)
{
    std::string text = kHeader + "\n";
    for (CellIndex cell : moves) {
        text += std::to_string(columnOf(cell)) + "," + std::to_string(rowOf(cell)) + ",0\n";
    }
    for (const std::string& line : trailer) {
        text += line + "\n";
    }
    return text;
}

} // namespace kesto
