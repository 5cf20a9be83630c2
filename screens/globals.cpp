/*
 * Defines the shared integers; Which_View starts at 1, which selects no ad route.
 */
#include "screens/globals.h"

int Which_View = 1;
int pass_value = 0;
int pass_chack = 0;
