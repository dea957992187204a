// The small parts of an NFS-e that the note embeds and that the providers' answers carry on their own: the
// signature block, identifiers, the cancellation and substitution data, and the records of a batch answer.
#pragma once

#include "base/currency.h"
#include "dfe/nfse/codigos.h"

#include <QDateTime>
#include <QStringList>

namespace velvora::nfse {

struct TInfID {
    QString ID; ///< of the element it belongs to; for an RPS, the Id of InfRps and the signature's URI
};

/// The signature block of an RPS, written with whatever values it holds: a writer appends it before the note is
/// signed (empty values) or after (the values read back from the signed note).
struct TSignature {
    QString URI; ///< the identifier of the signed RPS
    QString DigestValue, SignatureValue, X509Certificate;

    struct Bloco {
        QByteArray xml;
        QStringList alertas; ///< a value longer than 999 characters draws one, and is written whole all the same
        bool ok() const { return alertas.isEmpty(); }
    };
    /// The Signature element, on one line unless `identar`.
    Bloco GerarXMLNFSe(bool identar = false) const;

    bool Vazia() const { return DigestValue.isEmpty() && SignatureValue.isEmpty() && X509Certificate.isEmpty(); }
    bool Preenchida() const
    {
        return !DigestValue.isEmpty() && !SignatureValue.isEmpty() && !X509Certificate.isEmpty();
    }
};

/// The NFS-e that a cancellation names.
struct TIdentificacaoNfse {
    QString Numero, Cnpj, InscricaoMunicipal, CodigoMunicipio;
};

struct TPedidoCancelamento {
    TInfID InfID;
    TIdentificacaoNfse IdentificacaoNfse;
    QString CodigoCancelamento;
    TSignature signature;
};

struct TConfirmacaoCancelamento {
    TInfID InfID;
    TPedidoCancelamento Pedido;
    QDateTime DataHora;
    TSignature signature;
};

struct TSubstituicaoNfse {
    TInfID InfID;
    QString NfseSubstituidora; ///< the number of the replacing note
    TSignature signature;
};

/// Links an RPS to the NFS-e issued for it, in batch and list answers.
struct TChaveNFeRPS {
    QString InscricaoPrestador, Numero, CodigoVerificacao, NumeroRPS, SerieRPS;
};

struct TInformacoesLote {
    QString NumeroLote, InscricaoPrestador, CPFCNPJRemetente;
    QDateTime DataEnvioLote;
    int QtdNotasProcessadas = 0;
    int TempoProcessamento = 0;
    Currency ValorTotalServico;
};

/// The RPS that a message of an answer refers to.
struct TMsgRetornoIdentificacaoRps {
    QString Numero, Serie;
    TnfseTipoRPS Tipo = trRPS;
};

} // namespace velvora::nfse
