// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small tmpfs mounted on a folder of the test's own while it lives, to be
// filled up: a full disk without touching the machine's. Mounting needs root;
// gemountet() tells whether it worked.

#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <utility>

class KleinesDateisystem {
public:
    // Groesse as mount takes it, for example "1m".
    KleinesDateisystem(std::string Ordner, const std::string& Groesse) : ordner_(std::move(Ordner))
    {
        const std::string optionen = "size=" + Groesse + ",mode=700";
        gemountet_ = ::mount("tmpfs", ordner_.c_str(), "tmpfs", 0, optionen.c_str()) == 0;
    }
    ~KleinesDateisystem()
    {
        if (gemountet_ && ::umount2(ordner_.c_str(), 0) != 0)
            ::umount2(ordner_.c_str(), MNT_DETACH);
    }
    KleinesDateisystem(const KleinesDateisystem&) = delete;
    KleinesDateisystem& operator=(const KleinesDateisystem&) = delete;

    bool gemountet() const { return gemountet_; }

    // Fills it with files of one page each, then frees `Seiten` of them.
    void Fuellen(int Seiten)
    {
        const std::string seite(4096, 'f');
        for (bool platz = true; platz; ++fueller_) {
            const std::string pfad = FuellerPfad(fueller_);
            const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            platz = fd >= 0 && ::write(fd, seite.data(), seite.size()) == ssize_t(seite.size());
            if (fd >= 0)
                ::close(fd);
        }
        for (int i = 0; i < Seiten + 1; ++i)
            ::unlink(FuellerPfad(--fueller_).c_str());
    }

    void leeren()
    {
        while (fueller_ > 0)
            ::unlink(FuellerPfad(--fueller_).c_str());
    }

private:
    std::string FuellerPfad(int i) const { return ordner_ + "/fueller-" + std::to_string(i); }

    std::string ordner_;
    bool gemountet_ = false;
    int fueller_ = 0;
};
