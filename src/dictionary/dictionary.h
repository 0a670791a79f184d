#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringView>

namespace tavimora {

class AssetStore;

inline constexpr QStringView kDictionaryKey = u"/karentoenglish.json";

// The two members of a dictionary record that the program uses. The word is kept
// exactly as stored, trailing spaces included: the practice screens make the
// learner type those spaces, and only the consumers that say so trim.
struct DictionaryEntry {
    QString word;
    QString meaning;

    friend bool operator==(const DictionaryEntry &, const DictionaryEntry &) = default;
};

// The outcome of one read of the dictionary. Either everything usable, in file
// order, or a failure with a description and no entries at all.
struct DictionaryLoad {
    // The status a store failure is answered with, as a page request would be.
    static constexpr int kStoreErrorStatus = 500;

    bool ok = false;
    QList<DictionaryEntry> entries;
    QString error;
    // 0 when the asset store handed over the bytes (the load may still have
    // failed in parsing); kStoreErrorStatus when the store itself failed. The
    // underwater game reports these two kinds of failure differently.
    int status = 0;

    bool isStoreError() const { return status != 0; }
};

// Reads the asset `key` from `store` and parses it. Blocking: screens go through
// AsyncDictionaryLoader instead.
DictionaryLoad loadDictionary(const AssetStore &store, const QString &key = kDictionaryKey.toString());

// Parses a whole dictionary document: a JSON array of objects whose "word" and
// "meaning", when present and not null, are strings. Other members are ignored
// in any order. Entries with an unusable word are left out; anything else that is
// wrong fails the whole document.
DictionaryLoad parseDictionary(const QByteArray &json);

// Removes from both ends the Unicode White_Space characters (line terminators
// included) and U+FEFF.
QString trimDictionaryWord(const QString &word);

// Whether a word is left with anything once trimmed. A missing or null word is
// simply an empty one here.
bool isUsableWord(const QString &word);

} // namespace tavimora

Q_DECLARE_METATYPE(tavimora::DictionaryLoad)
