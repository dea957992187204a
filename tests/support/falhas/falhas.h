// System calls of this process made to fail, for the files of a test, while an object lives: the program's own calls
// and those of the engine that it loads both go through here.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <vector>

namespace velvora::test {

// The calls that can be made to fail: read and write as the program copies a file, pread and pwrite as the engine
// reads and writes its pages, and the others each with its kin (open and open64, fsync and fdatasync).
enum class Chamada {
    Abertura,
    Leitura,
    Escrita,
    LeituraDePagina,
    EscritaDePagina,
    Sincronia,
    Renomeio,
    CriacaoDePasta,
    Modo,
    Dono,
    Atributo,
};

class FalhaDoSistema {
public:
    // The call `chamada` on a file whose path holds `trecho` fails with `erro` `vezes` times, once `poupadas` such
    // calls have gone through, as a disk that fails for a moment does. Only one lives at a time.
    FalhaDoSistema(Chamada chamada, int erro, const QString& trecho, int poupadas = 0, int vezes = 1);
    ~FalhaDoSistema();
    FalhaDoSistema(const FalhaDoSistema&) = delete;
    FalhaDoSistema& operator=(const FalhaDoSistema&) = delete;

    // How many calls failed so far.
    int Falhas() const;
};

// Holds the call `chamada` on a file whose path holds `trecho`, once `poupadas` such calls have gone through, until
// Solta is called or the object goes, or `prazo` has passed: a test so sees a piece of work halfway, for as long as it
// looks, and one that never lets go fails rather than hangs. A hold made while another holds a call takes its place
// and lets that call go on, so that a test sees the next step of the same work.
class Retencao {
public:
    Retencao(Chamada chamada, const QString& trecho, int poupadas, std::chrono::milliseconds prazo);
    ~Retencao();
    Retencao(const Retencao&) = delete;
    Retencao& operator=(const Retencao&) = delete;

    void Solta();
    // Whether a call waits now.
    bool Retendo() const;
};

// What `acao` tells, in the message that it throws, when the engine's next write of a page to the database file
// `banco` fails with `erro`; empty when it throws nothing.
QString MensagemComGravacaoFalha(const QString& banco, int erro, const std::function<void()>& acao);

// What the user is told of the engine's write that failed with EIO, and with ENOSPC.
extern const char gravacaoQueFalhou[];
extern const char discoCheio[];

// A process started with VELVORA_DIARIO naming a file writes down there, a line each, the calls that create, write,
// sync, rename and remove the files whose paths hold VELVORA_DIARIO_TRECHO; with VELVORA_MORTE set to
// "CALL;PART;SPARED;antes" (or "depois") it kills itself with SIGKILL at that call, before (or after) it is made, on a
// path that holds PART, once SPARED such calls went through. The calls are open, write, pwrite64, fsync, rename and
// unlink.
struct Passo {
    QString chamada, caminho, destino; // destino: where a rename took it
    qint64 tamanho = -1;               // of the file after the call
    QByteArray dados;                  // what a short write wrote
};

std::vector<Passo> LeDiario(const QString& diario);

// The system call's name, for a test's messages.
const char* NomeDe(Chamada chamada);

} // namespace velvora::test
