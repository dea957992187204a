// What a family's service status shares: the answer's times and observation, the wait for a batch's result that it
// may set, and the log text. The family keeps its request and how its answer is read:
//
//     class TNFeStatusServico : public TStatusServicoDaFamilia<TNFeWebService> { ... };
#pragma once

#include "base/datas.h"
#include "dfe/mensagens/status.h"
#include "dfe/validadores.h"

namespace velvora::dfe {

/// `Base` is the family's TServicoDaFamilia.
template <class Base>
class TStatusServicoDaFamilia : public Base {
public:
    QDateTime dhRecbto, dhRetorno;
    int TMed = 0; ///< In seconds.
    QString xObs;

protected:
    using Base::Base;

    void Clear() override
    {
        Base::Clear();
        dhRecbto = dhRetorno = {};
        TMed = 0;
        xObs.clear();
    }

    /// Takes an answer whose common fields are already noted; the reason and the observation become Msg, and the
    /// average time becomes the wait for a batch's result when the settings ask for it. True when the service is up.
    bool Acolher(const TRetConsStatServ& retorno)
    {
        dhRecbto = retorno.dhRecbto;
        dhRetorno = retorno.dhRetorno;
        TMed = retorno.tMed;
        xObs = retorno.xObs;
        this->Msg = this->xMotivo + "\r\n" + xObs;
        TWebServicesConf& webServices = this->DFeOwner.Comuns.WebServices;
        if (webServices.AjustaAguardaConsultaRet)
            webServices.AguardarConsultaRet = std::chrono::seconds(TMed);
        return this->cStat == kServicoEmOperacao;
    }

    QString GerarMsgLog() override
    {
        return this->Preencher("Versão Layout: %s \r\nAmbiente: %s\r\nVersão Aplicativo: %s \r\nStatus Código: %s\r\n"
                               "Status Descrição: %s\r\nUF: %s\r\nRecebimento: %s\r\nTempo Médio: %s\r\nRetorno: %s\r\n"
                               "Observação: %s\r\n",
                               {this->versao, this->tpAmb, this->verAplic, this->cStat, this->xMotivo,
                                CodigoParaUF(this->cUF), FormatarDataHora(dhRecbto), TMed, FormatarDataHora(dhRetorno),
                                xObs});
    }
};

} // namespace velvora::dfe
