// One running copy of the game per player. Two copies would each write back the options and
// statistics they read at start, and the last to quit would lose the other's. A lock file
// of our own beside the settings marks the running copy; a lock left by a copy that was
// killed or crashed names a process that is gone, and the next start takes it over.
#pragma once

#include <QLockFile>
#include <QString>

namespace bsz {

class SingleCopy {
public:
    // Tries to become the running copy for the lock file at this path.
    explicit SingleCopy(const QString& lockPath);

    // Whether this is the running copy; false only while another copy holds the lock.
    bool Running() const { return running_; }

    // The lock beside the player's settings: one copy per settings store.
    static QString DefaultLockPath();

private:
    QLockFile lock_;
    bool running_ = false;
};

// Tells the player, in a message box, that the game is running already.
void SayAlreadyRunning();

}  // namespace bsz
