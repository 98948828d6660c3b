#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// How alike a typed name is to a name on file.
//
// The same name: the two share a loose name key (see MatchKeys: case, accents, signs, word
// order and joined words aside). A similar name: every typed word (or group of joined
// neighbouring words) stands for a word (or group) of the name on file, each the same, written
// as it sounds (SoundCode, Latin letters only; words of four letters or more) or one slip of the
// fingers apart (TypingErrors::oneSlip); and at most one word on file is left over (a first
// name not typed) when every typed word is the same or sounds the same. Names of other scripts
// are compared by their folded letters.
enum class NameLikeness { Unlike, Similar, Same };

struct NameComparison {
    NameLikeness likeness = NameLikeness::Unlike;
    // 1 for the same name, less for each word that had to be forgiven: for ranking only.
    double score = 0;
};

// A name cut into its folded words, with its keys, its groupings of joined neighbouring words
// and their sound codes: made once, compared with many.
class NameForm {
public:
    NameForm() = default;
    explicit NameForm(const QString& name);

    // Letters and digits.
    int letters() const { return letters_; }
    // How alike this name, as typed, is to `stored`, a name on file.
    NameComparison typedAgainst(const NameForm& stored) const;

private:
    // The sound code of a word or group, made once when first asked for.
    QString codeOf(const QString& group) const;
    double pairedScore(const QStringList& typed, const NameForm& stored,
                       const QStringList& storedGroups) const;

    QStringList words_;
    QSet<QString> keys_;
    QList<QStringList> groupings_;
    mutable QHash<QString, QString> codes_;
    int letters_ = 0;
};
