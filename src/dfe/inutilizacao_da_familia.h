// What a family's service that gives up a range of numbers shares: the justification's check, the copies and the
// proof in the family's folder of given-up ranges, and the log text. The family keeps its request, its answer and
// its texts:
//
//     class TNFeInutilizacao : public TInutilizacaoDaFamilia<TNFeWebService> { ... };
#pragma once

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/texto.h"
#include "dfe/mensagens/inutilizacao.h"
#include "dfe/mensagens/mensagem.h"
#include "dfe/validadores.h"
#include "dfe/xml/texto_xml.h"

namespace velvora::dfe {

/// The numbers to give up.
struct FaixaDeNumeros {
    int Ano = 0, Serie = 0, NumeroInicial = 0, NumeroFinal = 0;
};

/// `Base` is the family's TServicoDaFamilia, whose component gives GetPathInu.
template <class Base>
class TInutilizacaoDaFamilia : public Base {
public:
    QString CNPJ;
    int Serie = 0, Ano = 0, NumeroInicial = 0, NumeroFinal = 0;

    /// Takes the CNPJ, already reduced to its digits and checked, and the range.
    void Pedir(const QString& cnpj, const FaixaDeNumeros& faixa)
    {
        CNPJ = cnpj;
        Serie = faixa.Serie;
        Ano = faixa.Ano;
        NumeroInicial = faixa.NumeroInicial;
        NumeroFinal = faixa.NumeroFinal;
    }

    const QString& Justificativa() const { return justificativa_; }

    QString ID, Protocolo;
    QDateTime dhRecbto;
    QString NomeArquivo; ///< Of the last proof.

protected:
    using Base::Base;

    /// Keeps the text trimmed; one that is missing or too short goes to the component's GerarException, with the
    /// family's messages.
    void AceitarJustificativa(const QString& texto, const QString& msgFaltando, const QString& msgCurta)
    {
        constexpr int kMenorJustificativa = 15;
        const QString aparado = texto.trimmed();
        if (aparado.isEmpty())
            this->DFeOwner.GerarException(msgFaltando);
        else if (aparado.size() < kMenorJustificativa)
            this->DFeOwner.GerarException(msgCurta);
        justificativa_ = aparado;
    }

    void Clear() override
    {
        Base::Clear();
        dhRecbto = {};
    }

    /// For a range given up now or before: the request with its answer under `raiz`, written as `sufixo` when the
    /// settings keep files. Empty otherwise.
    QByteArray Comprovar(const QByteArray& resposta, const QByteArray& raiz, const QByteArray& nameSpace,
                         const QString& sufixo)
    {
        if (this->cStat != kInutilizacaoHomologada && this->cStat != kInutilizacaoJaPedida)
            return {};
        const QByteArray prova =
            kDeclaracaoUtf8 + ElementoComVersao(raiz, this->VersaoServico, this->DadosMsg + resposta, nameSpace);
        NomeArquivo = CaminhoDe(sufixo);
        if (this->DFeOwner.Comuns.Arquivos.Salvar)
            this->DFeOwner.Gravar(NomeArquivo, prova);
        return prova;
    }

    void SalvarEnvio() override
    {
        Base::SalvarEnvio();
        CopiarParaAPasta(this->Descricao.ArqEnv, this->DadosMsg);
    }

    void SalvarResposta() override
    {
        Base::SalvarResposta();
        CopiarParaAPasta(this->Descricao.ArqResp, this->RetWS);
    }

    QString GerarPrefixoArquivo() override { return SomenteNumeros(ID); }

    QString GerarMsgLog() override
    {
        return this->LogDaSituacao() + this->Preencher("UF: %s \r\nRecebimento: %s \r\n",
                                                       {CodigoParaUF(this->cUF), FormatarDataHora(dhRecbto)});
    }

private:
    QString CaminhoDe(const QString& sufixo)
    {
        return JuntarCaminho(this->Dono.GetPathInu(CNPJ), GerarPrefixoArquivo() + '-' + sufixo + ".xml");
    }

    void CopiarParaAPasta(const QString& sufixo, const QByteArray& xml)
    {
        if (this->DFeOwner.Comuns.Geral.Salvar && !xml.isEmpty())
            this->DFeOwner.Gravar(CaminhoDe(sufixo), xml);
    }

    QString justificativa_;
};

} // namespace velvora::dfe
