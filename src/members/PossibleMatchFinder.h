#pragma once

#include <QAtomicInt>
#include <QList>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <memory>

#include "data/ConnectionTarget.h"
#include "members/PossibleMatches.h"

class PossibleMatchWorker;

// Finds possible matches while a new member is typed, without ever holding up the typing:
// a lookup starts only once the typing has paused (debounce), and it runs on a thread of its
// own with a connection of its own, so a slow or locked database delays the candidates, never
// a key. Only the answer to the latest query is delivered; older ones are dropped unread.
class PossibleMatchFinder : public QObject {
    Q_OBJECT
public:
    // The pause after the last key before a lookup starts.
    static constexpr int debounceMs = 250;

    // `target` is where the member tables are (the session's company database).
    PossibleMatchFinder(const ConnectionTarget& target, QString memberTable,
                        QObject* parent = nullptr);
    // Waits for a lookup under way (it holds the thread's connection).
    ~PossibleMatchFinder() override;

    // The window's fields changed: a lookup follows the pause.
    void typed(const MatchQuery& query);
    // A lookup of the last query at once (after the window was away, for instance).
    void findNow();

signals:
    // The candidates for the latest query (empty: nobody).
    void found(const QList<MatchCandidate>& candidates);
    // The lookup for the latest query failed: why.
    void failed(const QString& reason);

private:
    void start();
    void deliver(int requestNo, const QList<MatchCandidate>& candidates, const QString& error);

    QString memberTable_;
    QTimer pause_;
    QThread thread_;
    PossibleMatchWorker* worker_;
    MatchQuery query_;
    // The number of the latest query, shared with the worker so that it skips older ones.
    std::shared_ptr<QAtomicInt> latest_;
};
