// The processed document ("nfeProc", "cteProc"): a signed document joined to its authorisation protocol. The document
// and a protocol received from the authority are copied byte for byte, so their signatures stay good. A family's
// protocol record holds the fields and the files, and hands them to ProcessadoDe:
//
//     std::optional<QByteArray> TProcNFe::GerarXML()
//     {
//         const ProcessadoDe processado(kFamiliaNFe, Versao);
//         ...processado.Carregar(...), processado.Juntar(...)
//     }
#pragma once

#include "dfe/codigos/documento.h"
#include "dfe/familia.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>

namespace velvora::dfe {

class TiposDoLeiaute;

class TGerador;
class Trecho;

enum TdfePadraoNomeProc {
    tpnPublico, ///< named after the protocol number and the version
    tpnPrivado, ///< named after the access key
};

/// What infProt holds.
struct CamposDoProtocolo {
    TdfeTipoAmbiente tpAmb{};
    QString verAplic, chave;
    QDateTime dhRecbto;
    QString nProt, digVal;
    int cStat = 0;
    QString xMotivo;
};

/// Where the halves come from when they are not given.
struct ArquivosDoProcessado {
    QString Documento;
    QString RetConsReci; ///< A batch receipt's answer, which holds the protocols of several documents.
    QString RetConsSit;  ///< A consultation's answer.
};

class ProcessadoDe {
public:
    /// `documento` is the family of the document, where it has a wrapper of its own around the family's protocol
    /// (a CT-e OS).
    ProcessadoDe(const Familia& familia, const QString& versao, const Familia* documento = nullptr)
        : familia_(familia), documento_(documento ? *documento : familia), versao_(versao)
    {
    }

    /// Of infProt, or of the one infProt of the protocol element ("protNFe") given, each field once; with `tipos`,
    /// each held to the type that they give it.
    CamposDoProtocolo Ler(const Trecho& infProt, const TiposDoLeiaute* tipos = nullptr) const;
    /// The fields as the elements of infProt. `fuso` follows dhRecbto and may be empty.
    QByteArray Elementos(const CamposDoProtocolo& campos, const QString& fuso) const;
    /// The protocol element ("protNFe") around its elements.
    QByteArray Protocolo(const QString& id, const QByteArray& elementos) const;

    /// Reads both halves from the files: the document, whose Id gives campos.chave, and its protocol from the
    /// receipt, else from the consultation (that of the cancellation, when `cancelada` says so of its status), else
    /// by `dosCampos`. A file that is missing is an alert.
    struct Metades {
        QByteArray Documento, Protocolo;
    };
    Metades Carregar(const ArquivosDoProcessado& arquivos, CamposDoProtocolo& campos,
                     const std::function<bool(int cStat)>& cancelada, const std::function<QByteArray()>& dosCampos,
                     TGerador& alertas) const;

    /// The processed document; nothing when a half is missing or there are alerts already, which then say why.
    std::optional<QByteArray> Juntar(const Metades& metades, TGerador& alertas) const;

    /// "…-procNFe.xml", by the key or by the protocol number and the version.
    QString NomeDoArquivo(TdfePadraoNomeProc padrao, const QString& chave, const QString& nProt) const;

private:
    /// The key that the document's Id gives, read through the one way in; an alert says why when it cannot be read.
    QString Chave(const QByteArray& documento, TGerador& alertas) const;
    QByteArray ProtocoloDoRecibo(const QString& caminho, CamposDoProtocolo& campos, TGerador& alertas) const;
    QByteArray ProtocoloDaConsulta(const QString& caminho, const std::function<bool(int)>& cancelada,
                                   TGerador& alertas) const;

    const Familia& familia_;
    const Familia& documento_;
    QString versao_;
};

} // namespace velvora::dfe
