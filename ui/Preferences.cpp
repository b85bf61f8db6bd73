/*
 * Turns the menu's choices into a small INI-style text and back, and reads them from their file.
 * load reads the file at path(), hands its bytes to fromText, and falls back to the defaults when
 * nothing comes back. fromText walks the lines, remembering the latest section header, and takes
 * only the keys it knows there. toText always writes [computer], and writes [results] and [files]
 * only when they hold something, in the form fromText reads.
 */
#include "Preferences.h"

#include "ConfinedFile.h"

#include <QList>
#include <QStandardPaths>

#include <cstdio>
#include <optional>

namespace kesto::ui {

namespace {

const QString kFolder = QStringLiteral("org.example.Kesto");
const QString kFileName = QStringLiteral("Kesto.ini");
const QByteArray kSection = "[computer]";
const QByteArray kResultsSection = "[results]";
const QByteArray kStrengthKey = "strength";
const QByteArray kOpensKey = "opens";
const QByteArray kFilesSection = "[files]";
const QByteArray kFolderKey = "folder";
const QByteArray kTrue = "true";
const QByteArray kFalse = "false";

} // namespace

QString Preferences::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + kFolder
           + QLatin1Char('/') + kFileName;
}

Preferences Preferences::load()
{
    QString why;
    const auto text = ConfinedFile::read(path(), why);
    // A reason is printed even when some text came back; only a missing text gives the defaults.
    if (!why.isEmpty()) {
        std::fprintf(stderr, "kesto: the settings in %s are ignored: %s\n", qUtf8Printable(path()),
                     qUtf8Printable(why));
    }
    return text ? fromText(*text) : Preferences{};
}

namespace {

// "won lost unfinished", three whole numbers; nothing when it is not that.
std::optional<Preferences::Results> resultsOf(const QByteArray& value)
{
    // simplified() collapses runs of blanks, so "3  1\t0" gives three words, while "3 1" or "3 1 0
    // 2" gives nothing and the line is skipped.
    const QList<QByteArray> words = value.simplified().split(' ');
    if (words.size() != 3) {
        return std::nullopt;
    }
    std::array<int, 3> counts{};
    for (std::size_t at = 0; at < counts.size(); ++at) {
        bool number = false;
        counts.at(at) = words.at(static_cast<qsizetype>(at)).toInt(&number);
        if (!number || counts.at(at) < 0) {
            return std::nullopt;
        }
    }
    return Preferences::Results{counts[0], counts[1], counts[2]};
}

} // namespace

// Headers are compared whole after trimming, so "[ computer ]" matches no section and its keys are
// skipped; key lines before any header are ignored, and a key given twice keeps its last value.
Preferences Preferences::fromText(const QByteArray& text)
{
    Preferences preferences;
    QByteArray section;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            section = line;
            continue;
        }
        // Lines without '=' are skipped; the value is everything after the first '=', so a folder
        // name may itself hold '='.
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) {
            continue;
        }
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (section == kResultsSection) {
            const auto level = engine::strengthFromName(std::string_view(key.constData(), static_cast<std::size_t>(key.size())));
            const auto counts = resultsOf(value);
            if (level && counts) {
                preferences.resultsAt(*level) = *counts;
            }
            continue;
        }
        if (section == kFilesSection && key == kFolderKey) {
            preferences.folder = QString::fromUtf8(value);
            continue;
        }
        if (section != kSection) {
            continue;
        }
        if (key == kStrengthKey) {
            // An unknown name resets the strength to kDefaultStrength instead of keeping an
            // earlier line's value.
            preferences.strength =
                engine::strengthFromName(std::string_view(value.constData(), static_cast<std::size_t>(value.size())))
                    .value_or(kDefaultStrength);
        } else if (key == kOpensKey) {
            // Only the two words count: "maybe" is no.
            preferences.computerOpens = value == kTrue;
        }
    }
    return preferences;
}

QByteArray Preferences::toText() const
{
    const auto nameOf = [](engine::Strength level) {
        const std::string_view name = engine::strengthName(level);
        return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
    };
    QByteArray text = kSection + '\n' + kStrengthKey + '=' + nameOf(strength) + '\n' + kOpensKey + '='
                      + (computerOpens ? kTrue : kFalse) + '\n';
    // The section is left out while every count is zero; otherwise each strength gets a line such
    // as "<name>=3 1 0", zeros included.
    if (results != decltype(results){}) {
        text += kResultsSection + '\n';
        for (engine::Strength level : engine::kStrengths) {
            const Results& counts = results.at(static_cast<std::size_t>(level));
            text += nameOf(level) + '=' + QByteArray::number(counts.won) + ' ' + QByteArray::number(counts.lost) + ' '
                    + QByteArray::number(counts.unfinished) + '\n';
        }
    }
    // A folder whose name holds a line break would break the file: it is
    // not kept.
    if (!folder.isEmpty() && !folder.contains(QLatin1Char('\n')) && !folder.contains(QLatin1Char('\r'))) {
        text += kFilesSection + '\n' + kFolderKey + '=' + folder.toUtf8() + '\n';
    }
    return text;
}

} // namespace kesto::ui
