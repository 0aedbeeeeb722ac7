/*
 * Entry point: hands the whole process life to vorlix::runProcess.
 */
#include "app/startup.h"

int main(int argc, char **argv)
{
    return vorlix::runProcess(argc, argv);
}
