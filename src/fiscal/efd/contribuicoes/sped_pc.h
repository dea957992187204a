// Fills the registers of one EFD-Contribuições file, for one establishment. It lives for one run.
#pragma once

#include "fiscal/efd/agrupamento.h"
#include "fiscal/efd/cadastros.h"
#include "fiscal/efd/escrituracao.h"
#include "fiscal/efd/regras.h"
#include "sped/contribuicoes/sped_pis_cofins.h"

namespace velvora::fiscal::contribuicoes {

using namespace sped::contribuicoes;

class TSPED_PC {
public:
    explicit TSPED_PC(const Escrituracao& escrituracao);

    QString Gera();

private:
    // bloco_0.cpp
    void DadosBlocoPC_0();
    void Identificacao();
    void DeclaraCadastros();
    const QString& CodigoDoParticipante(const Documento& documento);

    // bloco_a.cpp
    void DadosBlocoPC_A();
    void NotaDeServico(const Documento& pedido);

    // bloco_c.cpp
    void DadosBlocoPC_C();
    void Nota(const Documento& documento);

    // consolidacao.cpp
    void ConsolidaSaidas();
    void ConsolidaEntradas();
    void ConsolidaCupons();

    // receitas.cpp
    void DadosBlocoPC_F();
    void ComposicaoDaReceita();
    void DadosBlocoPC_1();

    bool Detalhada() const { return criterio_ == TVEVaIndRegCum::codRegimeCompetEscritDetalhada; }

    const Escrituracao& escrituracao_;
    const Periodo periodo_;
    const TVEVaIndRegCum criterio_;
    const QString cnpj_;
    const Documentos compras_; ///< read even when purchases are left out
    const Documentos pedidos_;

    TVEVaSPEDPisCofins efd_;
    TRegistro0140& estabelecimento_;
    CadastrosDoArquivo<TRegistro0140> cadastros_;
};

/// What an item without a PIS or COFINS situation counts as.
enum class SemSituacao { OutrasSaidas = 49, ComCredito = 50, OutrasOperacoes = 99 };

/// The two digits of a stored situation; "01" for a number that is none.
QString CodigoDaSituacao(const QString& gravada, SemSituacao padrao);

/// Sets a register's CST_PIS or CST_COFINS.
template <typename Cst>
void DefineSituacao(Cst& campo, const QString& gravada, SemSituacao padrao = SemSituacao::ComCredito)
{
    campo = ValorDe(Codigos(Cst{}), CodigoDaSituacao(gravada, padrao)).value();
}

} // namespace velvora::fiscal::contribuicoes
