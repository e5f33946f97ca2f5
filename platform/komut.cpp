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

// The terminal's modes before the wait, and the one-key mode of the wait. Whether the
// terminal is in the latter is known to the signal handlers too.
termios onceki_kip;
termios tek_tus_kipi;
volatile sig_atomic_t kip_bizde = 0;

// The signals that can arrive during the wait: those that end it (hang-up, Ctrl-C, Ctrl-\,
// termination), those that stop it (Ctrl-Z, and reading or setting the terminal from the
// background), and the one that continues it after a stop.
const int sinyaller[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT};
const int sinyal_sayisi = sizeof sinyaller / sizeof sinyaller[0];

// What each signal did before the wait, and what it does during it.
struct sigaction onceki_eylemler[sinyal_sayisi];
struct sigaction bekleme_eylemleri[sinyal_sayisi];

sigset_t bekleme_sinyalleri()
{
    sigset_t kume;
    sigemptyset(&kume);
    for (const int sinyal : sinyaller)
        sigaddset(&kume, sinyal);
    return kume;
}

int sirasi(int sinyal)
{
    int i = 0;
    while (sinyaller[i] != sinyal)
        ++i;
    return i;
}

// Only async-signal-safe calls from here to the end of the handlers: each of these runs in
// a handler, or with the signals blocked.

bool on_planda()
{
    return tcgetpgrp(STDIN_FILENO) == getpgrp();
}

// Takes the one-key mode, if the program has the terminal: in the background, setting the
// terminal's modes would change them under the job that has it.
void kipi_al()
{
    if (!kip_bizde && on_planda()) {
        tcsetattr(STDIN_FILENO, TCSANOW, &tek_tus_kipi);
        kip_bizde = 1;
    }
}

void kipi_birak(int ne_zaman)
{
    if (kip_bizde) {
        tcsetattr(STDIN_FILENO, ne_zaman, &onceki_kip);
        kip_bizde = 0;
    }
}

void eylemleri_geri_al()
{
    for (int i = 0; i < sinyal_sayisi; ++i)
        sigaction(sinyaller[i], &onceki_eylemler[i], nullptr);
}

// Raises sinyal again from its handler, where it is blocked, and lets it through, so that
// it does at once what its restored action does: end the process, or stop it until it is
// continued. Blocked again after, until the handler returns.
void onceki_gibi_gonder(int sinyal)
{
    sigset_t kume;
    sigemptyset(&kume);
    sigaddset(&kume, sinyal);
    raise(sinyal);
    sigprocmask(SIG_UNBLOCK, &kume, nullptr);
    sigprocmask(SIG_BLOCK, &kume, nullptr);
}

// A signal that ends the wait: put the terminal back, then let the signal do what it did
// before (for these four, by default, end the process).
extern "C" void bekleme_bitti(int sinyal)
{
    kipi_birak(TCSANOW);
    eylemleri_geri_al();
    onceki_gibi_gonder(sinyal);
}

// A signal that stops the wait: put the terminal back, so that the shell and the next
// program get it as it was, and stop as the signal did before. When the process is
// continued, the handler is set again; SIGCONT takes the one-key mode again.
extern "C" void bekleme_durdu(int sinyal)
{
    const int hata = errno;
    const int i = sirasi(sinyal);
    kipi_birak(TCSANOW);
    sigaction(sinyal, &onceki_eylemler[i], nullptr);
    onceki_gibi_gonder(sinyal);
    // Continued.
    sigaction(sinyal, &bekleme_eylemleri[i], nullptr);
    errno = hata;
}

extern "C" void bekleme_surdu(int)
{
    const int hata = errno;
    kipi_al();
    errno = hata;
}

void eylemleri_kur()
{
    for (int i = 0; i < sinyal_sayisi; ++i) {
        const int sinyal = sinyaller[i];
        struct sigaction& eylem = bekleme_eylemleri[i];
        std::memset(&eylem, 0, sizeof eylem);
        switch (sinyal) {
        case SIGTSTP:
        case SIGTTIN:
        case SIGTTOU:
            eylem.sa_handler = bekleme_durdu;
            break;
        case SIGCONT:
            eylem.sa_handler = bekleme_surdu;
            break;
        default:
            eylem.sa_handler = bekleme_bitti;
        }
        // No handler interrupts another.
        eylem.sa_mask = bekleme_sinyalleri();
        sigaction(sinyal, nullptr, &onceki_eylemler[i]);
        // A signal that was ignored (nohup, say) stays ignored.
        if (onceki_eylemler[i].sa_handler != SIG_IGN)
            sigaction(sinyal, &eylem, nullptr);
    }
}

// Waits for one key when standard input is a terminal; otherwise there is nobody to press
// one, and it returns at once.
void tusa_bekle()
{
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &onceki_kip) != 0)
        return;

    // One key as it is pressed, not a line, and not echoed.
    tek_tus_kipi = onceki_kip;
    tek_tus_kipi.c_lflag &= ~(ICANON | ECHO);
    tek_tus_kipi.c_cc[VMIN] = 1;
    tek_tus_kipi.c_cc[VTIME] = 0;

    const sigset_t kume = bekleme_sinyalleri();
    sigset_t onceki_maske;
    sigprocmask(SIG_BLOCK, &kume, &onceki_maske);
    eylemleri_kur();
    kipi_al();
    sigprocmask(SIG_SETMASK, &onceki_maske, nullptr);

    // Straight from the terminal: what is left of the answer's line in the input stream's
    // buffer is not a key press. A read interrupted by a stop is taken up again; in the
    // background it stops the process (SIGTTIN) until it is brought back.
    char tus;
    while (read(STDIN_FILENO, &tus, 1) < 0 && errno == EINTR) {
    }

    // TCSAFLUSH also drops the rest of the key: an arrow key sends three bytes, and the
    // next program to read the terminal must not get two of them.
    sigprocmask(SIG_BLOCK, &kume, nullptr);
    kipi_birak(TCSAFLUSH);
    eylemleri_geri_al();
    sigprocmask(SIG_SETMASK, &onceki_maske, nullptr);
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
