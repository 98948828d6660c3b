#include "members/NameLikeness.h"

#include <algorithm>

#include "members/MatchKeys.h"
#include "members/SoundCode.h"
#include "members/TypingErrors.h"

namespace {

// What each forgiven word costs, and a word on file that was not typed. A slip of the fingers
// is surer than a likeness of sound: the sound code is coarse.
constexpr double oneSlipApart = 0.9;
constexpr double soundsAlike = 0.8;
constexpr double wordLeftOver = 0.75;
// Shorter words sound alike too easily ("Zoe" and "Sue").
constexpr int minLettersBySound = 4;

enum class WordLikeness { Unlike, Sound, Slip, Same };

double weight(WordLikeness likeness)
{
    switch (likeness) {
        case WordLikeness::Same:
            return 1;
        case WordLikeness::Slip:
            return oneSlipApart;
        case WordLikeness::Sound:
            return soundsAlike;
        case WordLikeness::Unlike:
            break;
    }
    return 0;
}

}  // namespace

NameForm::NameForm(const QString& name) : words_(MatchKeys::nameWords(name))
{
    const QStringList keys = MatchKeys::keysOfWords(words_);
    keys_ = QSet<QString>(keys.begin(), keys.end());
    groupings_ = MatchKeys::groupings(words_);
    for (const QString& word : words_) letters_ += static_cast<int>(word.size());
}

QString NameForm::codeOf(const QString& group) const
{
    auto at = codes_.constFind(group);
    if (at == codes_.constEnd()) at = codes_.insert(group, SoundCode::of(group));
    return at.value();
}

// Each typed group paired with the likest group on file still free; 0 when one is left unpaired
// or more than one group on file is left over. A slip is forgiven between single words only: in
// words joined together a stray letter would be forgiven for the length of the whole
// ("ZOEBOTHMA" against "ZOEBOTHA").
double NameForm::pairedScore(const QStringList& typed, const NameForm& stored,
                             const QStringList& storedGroups) const
{
    if (typed.size() > storedGroups.size() || storedGroups.size() > typed.size() + 1) return 0;
    QList<bool> taken(storedGroups.size(), false);
    double sum = 0;
    int letters = 0;
    // Every typed group the same as its partner or sounding the same.
    bool allHeard = true;
    for (const QString& group : typed) {
        const bool singleWord = words_.contains(group);
        QString code;  // made when first needed: most pairs are settled without it
        qsizetype best = -1;
        WordLikeness bestLikeness = WordLikeness::Unlike;
        bool heard = false;
        for (qsizetype i = 0; i < storedGroups.size() && bestLikeness != WordLikeness::Same; ++i) {
            if (taken.at(i)) continue;
            const QString& other = storedGroups.at(i);
            WordLikeness likeness = WordLikeness::Unlike;
            if (group == other)
                likeness = WordLikeness::Same;
            else if (singleWord && stored.words_.contains(other) &&
                     TypingErrors::oneSlip(group, other))
                likeness = WordLikeness::Slip;
            else if (group.size() >= minLettersBySound && other.size() >= minLettersBySound) {
                if (code.isEmpty()) code = codeOf(group);
                if (code.size() >= 2 && code == stored.codeOf(other))
                    likeness = WordLikeness::Sound;
            }
            if (likeness > bestLikeness) {
                bestLikeness = likeness;
                best = i;
                heard = likeness == WordLikeness::Same || likeness == WordLikeness::Sound ||
                        (likeness == WordLikeness::Slip && group.size() >= minLettersBySound &&
                         other.size() >= minLettersBySound && codeOf(group).size() >= 2 &&
                         codeOf(group) == stored.codeOf(other));
            }
        }
        if (best < 0) return 0;
        taken[best] = true;
        allHeard = allHeard && heard;
        sum += weight(bestLikeness) * static_cast<double>(group.size());
        letters += static_cast<int>(group.size());
    }
    const bool leftOver = storedGroups.size() > typed.size();
    if (leftOver && !allHeard) return 0;
    return sum / letters * (leftOver ? wordLeftOver : 1.0);
}

NameComparison NameForm::typedAgainst(const NameForm& stored) const
{
    if (words_.isEmpty() || stored.words_.isEmpty()) return {};
    if (keys_.intersects(stored.keys_)) return {NameLikeness::Same, 1.0};
    double best = 0;
    for (const QStringList& storedGroups : stored.groupings_)
        for (const QStringList& typedGroups : groupings_)
            best = std::max(best, pairedScore(typedGroups, stored, storedGroups));
    if (best <= 0) return {};
    return {NameLikeness::Similar, best};
}
