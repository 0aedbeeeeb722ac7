/*
 * Hands out scripted draws first, in order, whatever the range; after that it draws from Qt's
 * global generator.
 */
#include "random.h"

namespace platform {

qint64 Random::inRange(qint64 least, qint64 greatest)
{
    if (!m_script.isEmpty())
        return m_script.takeFirst();
    // bounded() excludes its upper end, hence the +1.
    return QRandomGenerator::global()->bounded(least, greatest + 1);
}

Random &random()
{
    static Random generator;
    return generator;
}

} // namespace platform
