/*
 * Entry point: passes the arguments to Programm without a shown-window callback.
 */
#include "app/Programm.h"

int main(int Argc, char** Argv) {
    return Programm(Argc, Argv);
}
