#include "platform/komut.h"

#if defined(_WIN32)

#include <cstdlib>

void komut_calistir(const char* komut)
{
    // The Windows command processor knows PAUSE; its status tells the program nothing.
    static_cast<void>(std::system(komut));
}

#else

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

#include <termios.h>
#include <unistd.h>

// There is no command processor with a PAUSE here, and a shell asked for "PAUSE" would run
// whatever program of that name it found first on the PATH. So PAUSE is carried out in
// this file, as the Windows console does it: a message, then one key from the keyboard.

namespace {

// The terminal's modes before the wait, put back on every way out of it.
termios onceki_kip;

// The signals that can end the wait (Ctrl-C, Ctrl-\, hang-up, termination), and what each
// did before the wait.
const int sinyaller[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
const int sinyal_sayisi = sizeof sinyaller / sizeof sinyaller[0];
struct sigaction onceki_eylemler[sinyal_sayisi];

void eylemleri_geri_al()
{
    for (int i = 0; i < sinyal_sayisi; ++i)
        sigaction(sinyaller[i], &onceki_eylemler[i], nullptr);
}

// A signal during the wait: put the terminal back, then let the signal do what it did
// before (for these four, by default, end the process). Only async-signal-safe calls.
extern "C" void bekleme_kesildi(int sinyal)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &onceki_kip);
    eylemleri_geri_al();
    raise(sinyal);
}

void eylemleri_kur()
{
    struct sigaction eylem;
    std::memset(&eylem, 0, sizeof eylem);
    eylem.sa_handler = bekleme_kesildi;
    sigemptyset(&eylem.sa_mask);
    for (int i = 0; i < sinyal_sayisi; ++i) {
        sigaction(sinyaller[i], nullptr, &onceki_eylemler[i]);
        // A signal that was ignored (nohup, say) stays ignored.
        if (onceki_eylemler[i].sa_handler != SIG_IGN)
            sigaction(sinyaller[i], &eylem, nullptr);
    }
}

// Waits for one key when standard input is a terminal; otherwise there is nobody to press
// one, and it returns at once.
void tusa_bekle()
{
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &onceki_kip) != 0)
        return;

    eylemleri_kur();

    // One key as it is pressed, not a line, and not echoed.
    termios tek_tus = onceki_kip;
    tek_tus.c_lflag &= ~(ICANON | ECHO);
    tek_tus.c_cc[VMIN] = 1;
    tek_tus.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &tek_tus);

    // Straight from the terminal: what is left of the answer's line in the input stream's
    // buffer is not a key press.
    char tus;
    while (read(STDIN_FILENO, &tus, 1) < 0 && errno == EINTR) {
    }

    // TCSAFLUSH also drops the rest of the key: an arrow key sends three bytes, and the
    // next program to read the terminal must not get two of them.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &onceki_kip);
    eylemleri_geri_al();
}

void duraklat()
{
    std::cout << "Devam etmek icin bir tusa basin . . . " << std::flush;
    tusa_bekle();
    std::cout << std::endl;
}

} // namespace

void komut_calistir(const char* komut)
{
    if (std::strcmp(komut, "PAUSE") == 0)
        duraklat();
}

#endif
