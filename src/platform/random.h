#pragma once

#include <QList>
#include <QRandomGenerator>

namespace platform {

// The program's one shared random generator. Tests script its next draws so that outcomes are
// exact; once the script is used up it draws uniformly again.
class Random {
public:
    // A whole number from least to greatest, both ends included, each equally likely.
    qint64 inRange(qint64 least, qint64 greatest);

    void scriptForTesting(const QList<qint64> &draws) { m_script = draws; }
    qsizetype scriptedLeft() const { return m_script.size(); }

private:
    QList<qint64> m_script;
};

Random &random();

} // namespace platform
