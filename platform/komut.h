// The one place where the program depends on the operating system.
#ifndef RK4_KOMUT_H
#define RK4_KOMUT_H

// Has the command processor carry out komut and returns when it is done; how that went is
// not reported. The program gives only "PAUSE": show a message and wait for a key.
void komut_calistir(const char* komut);

#endif
