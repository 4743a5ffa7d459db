// What one client may take of a shared server, in one place so that the operator's settings reach each part.
#pragma once

#include <QtGlobal>

namespace lurova::server {

// Each is a setting of lurova-server; 0 turns a count off.
struct Limits {
    // Open connections at once; more are closed as they arrive.
    int connections = 1000;
    // One stored record, as JSON text: a user's record, a reading, a review.
    qint64 recordBytes = 1 << 20;
    // All the files that one user has stored, and how many.
    qint64 userFileBytes = 64 << 20;
    int userFiles = 100;
    // New accounts from one address, and from everyone, in an hour.
    int signUpsPerAddress = 20;
    int signUpsPerHour = 2000;
    // AI requests from one address in a day, whichever accounts send them.
    int aiPerAddress = 240;
    // AI requests waiting on the provider at once, and the time one may take in all.
    int aiConcurrent = 16;
    double aiSeconds = 60;
};

} // namespace lurova::server
