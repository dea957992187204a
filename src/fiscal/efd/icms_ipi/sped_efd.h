// Fills the registers of one EFD ICMS/IPI file. It lives for one run, and carries from block to block what they share:
// the inventory, the declared codes and the ICMS totals. Block 0 stays open to the end, as the others declare their
// participants and items in it, while block C is written as it is made.
#pragma once

#include "fiscal/efd/agrupamento.h"
#include "fiscal/efd/cadastros.h"
#include "fiscal/efd/escrituracao.h"
#include "fiscal/efd/regras.h"
#include "sped/icms_ipi/sped_fiscal.h"

namespace velvora::fiscal::icms_ipi {

using namespace sped::icms_ipi;
using sped::TVEVaIndMov;

class TSPED_EFD {
public:
    explicit TSPED_EFD(const Escrituracao& escrituracao);

    QString Gera();

private:
    // bloco_0.cpp
    void DadosBloco_0();
    void Identificacao();
    void DeclaraParticipantes();
    void DeclaraItens();
    const QString& CodigoDoParticipante(const Documento& documento);

    // bloco_c_notas.cpp
    void DadosBloco_C();
    void Escoa();
    void Nota(const Documento& documento);
    void ItensDaNota(TRegistroC100& nota, const Documento& documento, double indice);
    void AnaliticoDaNota(TRegistroC100& nota, const Documento& documento, double indice);
    void Apura(const Item& soma, double indice);

    // bloco_c_consumidor.cpp
    void ResumosDiariosDeNotas();
    void NotasDeConsumidor();
    void NotasManuais();
    TRegistroC350& NotaDeConsumidor(const Documento& documento, const Itens& itens);

    // bloco_c_ecf.cpp
    void Impressoras();
    void Totalizadores(TRegistroC405& reducao, const std::vector<Row>& totalizadores, const Itens& vendidos);
    void Cupons(TRegistroC405& reducao, const std::vector<const Documento*>& cupons);

    // bloco_e.cpp
    void DadosBloco_E();
    void ApuracaoDoIcms();
    void ApuracaoDaSubstituicao();
    void ApuracaoDoIpi();
    Currency ConsolidaIpi(const QString& etapa, const Documentos& documentos);

    // bloco_g.cpp
    Itens Bens() const;
    void DeclaraBens();
    void DeclaraContas();
    void DeclaraCentrosDeCusto();
    void DadosBloco_G();
    void DocumentoDoBem(TRegistroG125& bem, const Documento& compra);

    // bloco_h.cpp
    QDate DataDoInventario() const;
    void LevantaInventario();
    void DadosBloco_H();

    // bloco_1.cpp
    void DadosBloco_1();
    void Bombas();

    struct Saldo {
        Currency credito, debito;
    };
    struct Estocado {
        const Produto* produto;
        double quantidade;
    };

    const Escrituracao& escrituracao_;
    const Periodo periodo_;
    const TVEVaIndPerfil perfil_;
    const Documentos notasDeConsumidor_;

    TVEVaSPEDFiscal efd_;
    CadastrosDoArquivo<TRegistro0001> cadastros_;

    int documentosNaoEscritos_ = 0;
    std::vector<Estocado> inventario_;
    QHash<int, QString> tanqueDoProduto_;
    // Unrounded until block E writes them.
    double debitos_ = 0;
    double creditos_ = 0;
    std::map<QString, Saldo> substituicaoPorUf_;
};

/// An order that records a consumer note written by hand.
bool EhNotaManual(const Documento& pedido);
/// The buyer's CPF or CNPJ; empty for a walk-in customer.
QString ConsumidorIdentificado(const Documento& documento);

} // namespace velvora::fiscal::icms_ipi
