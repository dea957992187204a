/*
 * Collects fixed-width records in a 64 KiB buffer, each ended by CR LF, and passes the buffer on
 * to the file when the next record would not fit. The adding methods share the fill level and the
 * record count. Segmento takes its number from that count, so a segment has to be added before the
 * next one is asked for. Concluir writes out the rest and comes last.
 */
#include "boleto/cnab/remessa.h"

#include <cstring>

namespace velvora::boleto {

// Members are initialised in the order of their declaration, so bancoEmBytes_ already holds its
// bytes when inicioDoSegmento_ takes a view of them.
Remessa::Remessa(const QString& caminho, TVEVaLayoutRemessa layout, const QString& banco, int numero,
                 const QDateTime& geradaEm)
    : Banco(banco), Numero(numero), GeradaEm(geradaEm), bancoEmBytes_(banco.toLatin1()),
      inicioDoSegmento_(Registro(240).Literal(1, QLatin1StringView(bancoEmBytes_)).Literal(4, "0001").Literal(8, "3")),
      arquivo_(caminho), pendentes_(std::make_unique_for_overwrite<char[]>(tamanhoDosPendentes)),
      tamanho_(layout == c240 ? 240 : 400)
{
}

void Remessa::Adicionar(const Registro& registro)
{
    if (registro.Bytes().size() != tamanho_)
        throw std::logic_error("CNAB record of another layout's length");
    Gravar(registro);
}

void Remessa::AdicionarCurto(const Registro& registro)
{
    if (registro.Bytes().size() >= tamanho_)
        throw std::logic_error("CNAB record that is not shorter than its layout's");
    Gravar(registro);
}

void Remessa::Gravar(const Registro& registro)
{
    const QByteArrayView bytes = registro.Bytes();
    // The 2 is for CR LF: a 400-byte record takes 402, so 163 of them fit and the 164th empties
    // the buffer first.
    if (usados_ + bytes.size() + 2 > tamanhoDosPendentes)
        Esvaziar();
    char* const destino = pendentes_.get() + usados_;
    std::memcpy(destino, bytes.data(), bytes.size());
    destino[bytes.size()] = '\r';
    destino[bytes.size() + 1] = '\n';
    usados_ += bytes.size() + 2;
    ++registros_;
}

void Remessa::Esvaziar()
{
    arquivo_.Acrescentar(QByteArrayView(pendentes_.get(), usados_));
    usados_ = 0;
}

void Remessa::AdicionarNumerado(const Registro& registro)
{
    // Straight into the pending records, with no copy of the record on the way.
    const qsizetype tamanho = registro.Bytes().size();
    if (usados_ + tamanho + 2 > tamanhoDosPendentes)
        Esvaziar();
    char* const destino = pendentes_.get() + usados_;
    registro.CopiarNumerado(destino, 395, 400, registros_ + 1, "sequencial do registro");
    // A throw here leaves usados_ and registros_ as they were, so the bytes just copied are
    // overwritten by the next record.
    if (tamanho != tamanho_)
        throw std::logic_error("CNAB record of another layout's length");
    destino[tamanho] = '\r';
    destino[tamanho + 1] = '\n';
    usados_ += tamanho + 2;
    ++registros_;
}

Registro Remessa::Segmento(char letra, QAnyStringView movimento) const
{
    constexpr int cabecalhos = 2; // of the file and of the batch
    const char segmentoDe[] = {letra, '\0'};
    Registro segmento(inicioDoSegmento_);
    // With both headers added registros_ is 2, so the first segment gets 2 - 2 + 1 = 1.
    segmento.Numero(9, 13, registros_ - cabecalhos + 1, "sequencial do registro")
        .Literal(14, segmentoDe)
        .Literal(16, movimento);
    return segmento;
}

void Remessa::Concluir()
{
    Esvaziar();
    arquivo_.Concluir();
}

} // namespace velvora::boleto
