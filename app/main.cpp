/*
 * Hands the raw process arguments to runProgram and returns its status.
 */
#include "app/program/program.h"

int main(int argc, char** argv)
{
    return tv::runProgram(argc, argv);
}
