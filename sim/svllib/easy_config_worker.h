// The access points of the world that serve auto-configuration, answering on loopback: one
// worker thread with one datagram socket, bound where the first such network's scenario says
// (inside 127.0.0.0/8). A datagram is answered only while the adapter is linked to that kind of
// network, which it can only be on the derived WEP-40 key. Never called under the world lock.
#pragma once

// Starts the worker when a network serves auto-configuration with its own responder and none
// runs yet; harmless otherwise.
void StartEasyConfigWorker();
// Asks the worker to end and waits for it (bounded).
void StopEasyConfigWorker();
