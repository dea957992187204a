// The national services that tell of, and hand over, the notes that others issued to a company.
#pragma once

#include "dfe/nfe/mensagens/destinadas.h"
#include "dfe/nfe/mensagens/download.h"
#include "dfe/nfe/servicos/servico.h"

namespace velvora::nfe {

class ServicoNacional : public TNFeWebService {
protected:
    using TNFeWebService::TNFeWebService;

    void DefinirURL() override { Localizar(DestinoConfigurado(kAmbienteNacional)); }
    /// The download folder of an emitter's document.
    QString GerarPathDownload(const QString& xNome, const QString& CNPJ, const QDateTime& emissao);
};

/// True also when there is no note.
class TNFeConsNFeDest : public ServicoNacional {
public:
    explicit TNFeConsNFeDest(TVEVaNFe& dono) : ServicoNacional(dono, catalogo::kConsNFeDest) {}

    QString CNPJ;
    TdfeIndicadorNFe indNFe{};
    TdfeIndicadorEmissor indEmi{};
    QString ultNSU;

    TRetConsNFeDest retConsNFeDest;

private:
    void Clear() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    QString GerarMsgLog() override;
};

/// Stores every note that it gets, whatever the settings say.
class TNFeDownloadNFe : public ServicoNacional {
public:
    TNFeDownloadNFe(TVEVaNFe& dono, const TDownloadNFe& pedido)
        : ServicoNacional(dono, catalogo::kDownload), pedido_(pedido)
    {
    }

    TRetDownloadNFe retDownloadNFe;

private:
    void Clear() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    QString GerarMsgLog() override;

    const TDownloadNFe& pedido_;
};

/// True also when there is no document.
class TDistribuicaoDFe : public ServicoNacional {
public:
    explicit TDistribuicaoDFe(TVEVaNFe& dono);

    int cUFAutor = 0;
    QString CNPJCPF;
    QString NSU, chNFe, ultNSU; ///< The first that is filled is asked for.

    TRetDistDFeInt retDistDFeInt;

private:
    void Clear() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    QString GerarMsgLog() override;
};

} // namespace velvora::nfe
