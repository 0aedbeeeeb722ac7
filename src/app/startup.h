#pragma once

namespace vorlix {

// The whole life of the process: start-up, the event loop, tear-down. Returns the exit code.
int runProcess(int argc, char **argv);

// The start-up steps, in the order runProcess takes them.
void EarlyStartup(int &argc, char **argv);
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void LateStartup();
void MakeDefaultView();

} // namespace vorlix
