// What a family's lookup in a state's registry shares: the search by one number, the request, the answer and the
// log text. The family says where the registry is:
//
//     class TNFeConsultaCadastro : public TConsultaCadastroDaFamilia<TNFeWebService> { ... };
#pragma once

#include "base/datas.h"
#include "base/uf.h"
#include "dfe/mensagens/cadastro.h"
#include "dfe/validadores.h"

namespace velvora::dfe {

/// `Base` is the family's TServicoDaFamilia.
template <class Base>
class TConsultaCadastroDaFamilia : public Base {
public:
    QString UF; ///< An empty one becomes the configured state.

    // The search is by one of the three, so filling one empties the others.
    void SetIE(const QString& numero) { Identificar(ie_, numero); }
    void SetCNPJ(const QString& numero) { Identificar(cnpj_, numero); }
    void SetCPF(const QString& numero) { Identificar(cpf_, numero); }

    TRetConsCad RetConsCad;

protected:
    using Base::Base;

    void Clear() override
    {
        Base::Clear();
        RetConsCad = {};
    }

    void DefinirDadosMsg() override
    {
        TConsCad pedido{{}, UF, ie_, cnpj_, cpf_};
        this->Preparar(pedido);
        pedido.GerarXML();
        this->DadosMsg = pedido.Xml();
    }

    QByteArray GerarUFSoap() override { return this->ElementoUF(CodigoUF(UF)); }

    bool LerResposta() override
    {
        constexpr int kUmaOcorrencia = 111, kVariasOcorrencias = 112;
        this->Anotar(RetConsCad.LerXML(this->Resposta()), RetConsCad);
        return this->cStat == kUmaOcorrencia || this->cStat == kVariasOcorrencias;
    }

    QString GerarMsgLog() override
    {
        return this->Preencher(
            "Versão Layout: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\nStatus Descrição: %s \r\n"
            "UF: %s \r\nConsulta: %s \r\n",
            {this->versao, this->verAplic, this->cStat, this->xMotivo, CodigoParaUF(this->cUF),
             FormatarDataHora(RetConsCad.dhCons)});
    }

private:
    void Identificar(QString& campo, const QString& numero)
    {
        if (!numero.isEmpty())
            ie_ = cnpj_ = cpf_ = QString();
        campo = numero;
    }

    QString ie_, cnpj_, cpf_;
};

} // namespace velvora::dfe
