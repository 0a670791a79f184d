/*
 * Checks splitGraphemesUax29 against a conformance file read from disk, one case per line. Each
 * line is parsed into a text and the clusters it should split into; the text goes through the
 * splitter and the two lists are compared. Mismatches are counted and reported without stopping,
 * while an unreadable file or a malformed line ends the test at once.
 */
#include "keyboard/text_units.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace tavimora;

namespace {

constexpr const char *kDefaultPath = "/usr/share/unicode/auxiliary/GraphemeBreakTest.txt";

QString testFilePath()
{
    // An unset variable and an empty one both read as empty here, so either falls back to the
    // default path.
    const QByteArray fromEnv = qgetenv("TAVIMORA_GRAPHEME_BREAK_TEST");
    return QString::fromLocal8Bit(fromEnv.isEmpty() ? QByteArray(kDefaultPath) : fromEnv);
}

} // namespace

// Unicode's own conformance cases. The file comes with the unicode-data package;
// a missing file fails the test rather than skipping it, so that a machine that
// lacks it cannot report the segmenter as checked.
TEST(GraphemeBreakConformance, UntailoredSplitterPassesEveryCase)
{
    QFile file(testFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text))
        << "cannot read " << file.fileName().toStdString() << " (install unicode-data)";

    int cases = 0;
    int failures = 0;
    int lineNo = 0;
    while (!file.atEnd()) {
        ++lineNo;
        QString line = QString::fromUtf8(file.readLine());
        // Without a '#', indexOf gives -1 and left(-1) keeps the whole line; a line that is only a
        // comment becomes empty and is skipped.
        line = line.left(line.indexOf(u'#')).trimmed();
        if (line.isEmpty())
            continue;

        QString text;
        QStringList expected;
        QString cluster;
        for (const QString &token : line.split(u' ', Qt::SkipEmptyParts)) {
            // A division sign closes the cluster built so far; the one that opens a line finds
            // nothing to close. So "÷ 0020 × 0308 ÷ 0020 ÷" expects two clusters, the first of two
            // code points.
            if (token == u"\u00F7") {
                if (!cluster.isEmpty())
                    expected << cluster;
                cluster.clear();
            } else if (token != u"\u00D7") {
                bool ok = false;
                const char32_t cp = token.toUInt(&ok, 16);
                ASSERT_TRUE(ok) << "line " << lineNo << ": bad token " << token.toStdString();
                const QString s = QString::fromUcs4(&cp, 1);
                text += s;
                cluster += s;
            }
        }
        // Only a division sign moves a cluster into expected, so text left over here would be
        // missing from the comparison.
        ASSERT_TRUE(cluster.isEmpty()) << "line " << lineNo << " does not end in a break";
        ++cases;
        const QStringList actual = splitGraphemesUax29(text);
        if (actual != expected) {
            ++failures;
            ADD_FAILURE() << "line " << lineNo << ": " << codePoints(text) << "\n  expected "
                          << codePoints(expected) << "\n  actual   " << codePoints(actual);
        }
    }
    EXPECT_GT(cases, 500) << "the file looks truncated";
    EXPECT_EQ(failures, 0) << "of " << cases << " cases";
}
