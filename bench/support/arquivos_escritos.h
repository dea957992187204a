// For the goals of the writers: where both sides put their files, and the check that the floor's file is ours.
#pragma once

#include <QString>

#include <benchmark/benchmark.h>

namespace velvora::bench {

enum class Arquivos {
    EmMemoria, ///< the disk costs neither side anything, and the goal weighs the writing alone
    NoDisco,   ///< as a user's files are written
};

/// A template for a QTemporaryDir: on a tmpfs (/dev/shm) when the system has one, for files in memory, and in the
/// system's temporary folder otherwise.
QString ModeloDePasta(Arquivos onde);

/// Before a round of either side, with its timing paused: removes the file that the side's last round left and
/// waits until its folder's file system holds on the disk all that was written to it. A round then starts with no
/// writing of an earlier round still to be done, and with no pages of it to free, on either side.
void PrepararRodada(benchmark::State& state, const QString& caminho);

/// Empty when the two files hold the same bytes, all of them; otherwise where they first differ, and both lines
/// there.
QString Diferenca(const QString& nosso, const QString& doPiso);

} // namespace velvora::bench
