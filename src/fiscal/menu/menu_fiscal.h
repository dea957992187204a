// What each entry of the PAF-ECF fiscal menu does, apart from its window. The printed entries go to the fiscal printer.
// The others give the path of a file in the menu's folder, which is signed only once it is whole.
#pragma once

#include "base/periodo.h"

#include <QString>
#include <functional>
#include <vector>

namespace velvora {
struct Contexto;
class TDmPosto;
class TDmVeVa;
class TFuncoesPAF;
} // namespace velvora

namespace velvora::fiscal {

class MenuFiscal {
public:
    MenuFiscal(TDmVeVa& veva, TDmPosto& posto);

    /// Finds out whether the printer answers and agrees with the settings, says what does not agree, and leaves the
    /// outcome in sControleECFAtivo.
    void ConfereImpressora();

    /// At a fuel station the totalizer control follows the reading.
    void LeituraX();
    void ParametrosDeConfiguracao();
    void AbastecimentosPendentes();
    void RelatorioDeEncerrantes();

    QString IndiceTecnicoDeProducao();
    /// With no products named, the stock of all of them is listed.
    QString RegistrosDoPafEcf(const Periodo& periodo, const std::vector<int>& produtosDoEstoque);
    /// An empty `cpfCnpj` means every buyer.
    QString VendasIdentificadas(int mes, int ano, const QString& cpfCnpj);
    QString VendasEmSintegra(const Periodo& periodo);
    /// The one file left unsigned, since the tax authority's program signs it.
    QString VendasEmEfd(const Periodo& periodo);

    Contexto& ctx;

private:
    bool ImpressoraResponde() const;
    void ExigeImpressoraLivre();
    QString SerieDaImpressora();
    QString NovoArquivo(const QString& nome) const;
    QString GeraAssinado(const QString& nome, const std::function<void(const QString& arquivo)>& gera) const;

    TDmVeVa& veva_;
    TFuncoesPAF& paf_;
    TDmPosto& posto_;
};

} // namespace velvora::fiscal
