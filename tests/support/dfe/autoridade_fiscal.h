// A loopback tax authority: a family's services at one HTTPS server that demands the component's certificate, and
// the answers that an authority gives. A family's fixture derives from TesteComAutoridade, puts its component after
// it and gives it TabelaDeServicos.
#pragma once

#include "support/dfe/juizes.h"

namespace velvora::test {

/// An element with its text escaped.
QByteArray Tag(const QByteArray& nome, const QString& valor);

/// An answer's root, under `nameSpace` and `versao`, with the common fields before `campos`. Its reason is
/// "Motivo " and the status.
QByteArray RetornoDeAutoridade(const QByteArray& nameSpace, const QByteArray& versao, const QByteArray& raiz, int cStat,
                               const QByteArray& campos = {});

/// Packed by the gzip program, in base64, as the authorities send documents.
QByteArray Compactado(const QByteArray& xml);
/// A distribution's document of number `nsu` under its schema's name, packed as `Compactado` packs it.
QByteArray DocZip(const QByteArray& nsu, const QByteArray& schema, const QByteArray& documento);

class TesteComAutoridade : public testing::Test {
protected:
    /// Each key of each section at "/section/key", without the key's version; `extra` goes into every section.
    QString TabelaDeServicos(const QStringList& secoes, const QStringList& chaves, const QString& extra = {}) const;

    /// Queues an answer. A function is called when the request arrives.
    void Responder(const QByteArray& resultado, const QByteArray& documento);
    void ResponderDepois(const QByteArray& resultado, std::function<QByteArray()> documento);

    QByteArray UltimoPedido() const { return sefaz.Pedidos().back().Corpo; }
    /// "/NFe_SP_H/NfeAutorizacao": the section and the key that gave the last request its address.
    QByteArray UltimoDestino() const { return sefaz.Pedidos().back().Caminho; }
    /// What follows "/wsdl/" in the last request's action.
    QByteArray UltimaAcao() const;
    QByteArray Salvo(const QString& nome) const;
    /// Every file in the program's folder, relative to it.
    QStringList Arquivos() const;

    PastaTemporaria pasta;
    RelogioFixo relogio;
    ServidorHttp sefaz;
};

} // namespace velvora::test
