#include "dictionary/dictionary.h"

#include "assets/asset_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

namespace tavimora {

namespace {

// Unicode's White_Space property (PropList.txt), which holds the line terminators
// U+2028 and U+2029 too, plus U+FEFF: word lists pasted from other programs carry
// no-break spaces and stray byte order marks that look like nothing on screen but
// would leave a learner a "word" with nothing to type. The set is spelled out
// rather than taken from QChar::isSpace so that it does not move with Qt's
// Unicode version.
constexpr bool isTrimmed(char16_t c)
{
    switch (c) {
    case 0x0009: case 0x000A: case 0x000B: case 0x000C: case 0x000D:
    case 0x0020: case 0x0085: case 0x00A0: case 0x1680:
    case 0x2000: case 0x2001: case 0x2002: case 0x2003: case 0x2004: case 0x2005:
    case 0x2006: case 0x2007: case 0x2008: case 0x2009: case 0x200A:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
    case 0xFEFF:
        return true;
    default:
        return false;
    }
}

DictionaryLoad failure(QString error)
{
    DictionaryLoad load;
    load.error = std::move(error);
    return load;
}

// Entries are numbered from 1 in messages, as a person counts them.
QString entryLabel(qsizetype index)
{
    return QStringLiteral("dictionary entry %1").arg(index + 1);
}

} // namespace

QString trimDictionaryWord(const QString &word)
{
    qsizetype begin = 0;
    qsizetype end = word.size();
    while (begin < end && isTrimmed(word.at(begin).unicode()))
        ++begin;
    while (end > begin && isTrimmed(word.at(end - 1).unicode()))
        --end;
    return begin == 0 && end == word.size() ? word : word.sliced(begin, end - begin);
}

bool isUsableWord(const QString &word)
{
    for (QChar c : word) {
        if (!isTrimmed(c.unicode()))
            return true;
    }
    return false;
}

DictionaryLoad parseDictionary(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failure(QStringLiteral("the dictionary is not valid JSON: %1 at byte %2")
                           .arg(parseError.errorString())
                           .arg(parseError.offset));
    if (!doc.isArray())
        return failure(QStringLiteral("the dictionary is not a list of entries: its top level is not an array"));

    const QJsonArray array = doc.array();
    DictionaryLoad load;
    load.entries.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue item = array.at(i);
        if (!item.isObject())
            return failure(entryLabel(i) + QStringLiteral(" is not an object"));
        const QJsonObject object = item.toObject();

        // A missing or null member counts as absent; any other non-string is a
        // dictionary that is not what we think it is, and nothing of it is trusted.
        const QJsonValue word = object.value(QLatin1String("word"));
        if (!word.isString() && !word.isUndefined() && !word.isNull())
            return failure(entryLabel(i) + QStringLiteral(" has a \"word\" that is not a string"));
        const QJsonValue meaning = object.value(QLatin1String("meaning"));
        if (!meaning.isString() && !meaning.isUndefined() && !meaning.isNull())
            return failure(entryLabel(i) + QStringLiteral(" has a \"meaning\" that is not a string"));

        QString text = word.toString();
        if (isUsableWord(text))
            load.entries.append({std::move(text), meaning.toString()});
    }
    load.ok = true;
    return load;
}

DictionaryLoad loadDictionary(const AssetStore &store, const QString &key)
{
    const AssetRead read = store.read(key);
    if (!read.ok) {
        DictionaryLoad load = failure(read.error);
        load.status = DictionaryLoad::kStoreErrorStatus;
        return load;
    }
    return parseDictionary(read.bytes);
}

} // namespace tavimora
