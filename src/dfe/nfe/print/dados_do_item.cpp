#include "dfe/nfe/print/dados_do_item.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "dfe/nfe/descricoes.h"
#include "dfe/nfe/print/comum.h"

namespace velvora::nfe {
namespace {

QString ManterValAproxTributos(const TDet& item, const OpcoesDoRetrato& opcoes)
{
    const Currency tributos = item.Imposto.vTotTrib;
    if (tributos == 0 || !opcoes.ExibirTotalTributosItem)
        return {};
    const TProd& prod = item.Prod;
    Currency base = prod.vProd;
    if (opcoes.TributosPercentual == ptValorNF)
        base += prod.vFrete + prod.vOutro + prod.vSeg + item.Imposto.IPI.vIPI + item.Imposto.ICMS.vICMSST;
    return QString("Val Aprox Tributos: R$ %1 (%2%)")
        .arg(FormatarMilhar(tributos), FormatarMilhar(Percentual(tributos, base.ToDouble())));
}

QString ManterVeiculo(const TveicProd& veiculo, const QString& quebra)
{
    if (veiculo.chassi.isEmpty())
        return {};
    const QStringList detalhes{
        "TIPO DE OPERAÇÃO: " + tpOPToDescricao(veiculo.tpOP),
        "CHASSI: " + veiculo.chassi,
        "CÓDIGO DA COR: " + veiculo.cCor,
        "NOME DA COR: " + veiculo.xCor,
        "POTÊNCIA DO MOTOR: " + veiculo.pot,
        "CILINDRADAS: " + veiculo.Cilin,
        "PESO LÍQUIDO: " + veiculo.pesoL,
        "PESO BRUTO: " + veiculo.pesoB,
        "NÚMERO DE SÉRIE: " + veiculo.nSerie,
        "COMBUSTÍVEL: " + tpCombToDescricao(veiculo.tpComb),
        "NÚMERO DO MOTOR: " + veiculo.nMotor,
        "CAP. MÁX. TRAÇÃO: " + veiculo.CMT,
        "DISTÂNCIA ENTRE EIXOS: " + veiculo.dist,
        "ANO DO MODELO: " + QString::number(veiculo.anoMod),
        "ANO DE FABRICAÇÃO: " + QString::number(veiculo.anoFab),
        "TIPO DE PINTURA: " + veiculo.tpPint,
        "TIPO DE VEÍCULO: " + tpVeicToDescricao(veiculo.tpVeic),
        "ESPÉCIE DO VEÍCULO: " + espVeicToDescricao(veiculo.espVeic),
        "VIN (CHASSI): " + VINToDescricao(veiculo.VIN),
        "CONDIÇÃO DO VEÍCULO: " + condVeicToDescricao(veiculo.condVeic),
        "CÓDIGO MARCA MODELO: " + veiculo.cMod,
        "CÓDIGO COR DENATRAN: " + cCorDENATRANToDescricao(veiculo.cCorDENATRAN),
        "CAP.MÁXIMA DE LOTAÇÃO: " + QString::number(veiculo.lota),
        "RESTRIÇÃO: " + tpRestToDescricao(veiculo.tpRest),
    };
    return quebra + detalhes.join(quebra) + ';';
}

QString ManterMedicamento(const std::vector<Tmed>& lotes, const QString& quebra)
{
    QString texto = lotes.empty() ? QString() : quebra;
    for (const Tmed& lote : lotes) {
        const QStringList detalhes{"LOTE: " + lote.nLote, "QTD: " + FormatarMilhar(lote.qLote),
                                   "FAB: " + FormatarData(lote.dFab), "VAL: " + FormatarData(lote.dVal)};
        texto += detalhes.join(quebra) + quebra;
        if (lote.vPMC > 0)
            texto += "PMC: " + FormatarMilhar(lote.vPMC) + ';';
    }
    return texto;
}

QString ManterArma(const std::vector<Tarma>& armas, const QString& quebra)
{
    QString texto = armas.empty() ? QString() : quebra;
    for (const Tarma& arma : armas) {
        const QStringList detalhes{"TIPO DE ARMA: " + tpArmaToDescricao(arma.tpArma), "No. SÉRIE ARMA: " + arma.nSerie,
                                   "No. SÉRIE CANO: " + arma.nCano, "DESCRIÇÃO ARMA: " + arma.descr};
        texto += detalhes.join(quebra) + ';';
    }
    return texto;
}

QStringList DetalhesDoEncerrante(const Tencerrante& encerrante)
{
    QStringList detalhes{"ENCERRANTE", "BICO: " + QString::number(encerrante.nBico)};
    if (encerrante.nBomba > 0)
        detalhes << "BOMBA: " + QString::number(encerrante.nBomba);
    return detalhes << "TANQUE: " + QString::number(encerrante.nTanque)
                    << "NO INÍCIO: " + FormatarMilhar(encerrante.vEncIni, 3)
                    << "NO FINAL: " + FormatarMilhar(encerrante.vEncFin, 3);
}

QString ManterCombustivel(const TComb& comb, const QString& quebra)
{
    if (comb.cProdANP <= 0)
        return {};
    QStringList detalhes{"CÓD. PRODUTO ANP: " + QString::number(comb.cProdANP)};
    if (!comb.CODIF.isEmpty())
        detalhes << "AUTORIZAÇÃO/CODIF: " + comb.CODIF;
    if (comb.qTemp > 0)
        detalhes << "QTD. FATURADA TEMP. AMBIENTE: " + FormatarMilhar(comb.qTemp, 4);
    detalhes << "UF DE CONSUMO: " + comb.UFcons;
    if (comb.CIDE.qBCProd > 0)
        detalhes << "BASE DE CÁLCULO CIDE: " + FormatarMilhar(comb.CIDE.qBCProd, 4)
                 << "ALÍQUOTA CIDE: " + FormatarMilhar(comb.CIDE.vAliqProd, 4)
                 << "VALOR CIDE: " + FormatarMilhar(comb.CIDE.vCIDE);
    if (comb.encerrante.nBico > 0)
        detalhes << DetalhesDoEncerrante(comb.encerrante);
    return quebra + detalhes.join(quebra);
}

QString ManterInfAdProd(const TDet& item, const Impressao& opcoes)
{
    QString texto = item.infAdProd;
    if (const QString tributos = ManterValAproxTributos(item, opcoes.retrato); !tributos.isEmpty())
        texto += ' ' + tributos;
    if (opcoes.comuns.ImprimirDetalhamentoEspecifico) {
        const QString quebra = opcoes.retrato.QuebraLinhaEmDetalhamentoEspecifico ? ";" : " - ";
        texto += ManterVeiculo(item.Prod.veicProd, quebra) + ManterMedicamento(item.Prod.med, quebra);
        if (opcoes.retrato.ImprimirDadosArma)
            texto += ManterArma(item.Prod.arma, quebra);
        texto += ManterCombustivel(item.Prod.comb, quebra);
    }

    QStringList linhas = texto.split(';');
    for (QString& linha : linhas)
        linha = linha.trimmed();
    return linhas.join('\n').trimmed();
}

Decimal ManterDesconto(const TProd& prod, const OpcoesDoDANFE& opcoes)
{
    if (!opcoes.ImprimirDescPorc)
        return prod.vDesc;
    return prod.vDesc > 0 && prod.qCom > 0 ? Percentual(prod.vDesc, prod.vUnCom * prod.qCom.ToDouble()) : 0;
}

} // namespace

double Percentual(Currency parte, double base)
{
    return base > 0 ? parte.ToDouble() * 100 / base : 0;
}

DadosDoItem::DadosDoItem(const TNFe& nota, const TDet& item, const Impressao& opcoes)
{
    const OpcoesDoDANFE& comuns = opcoes.comuns;
    const TProd& prod = item.Prod;
    const TICMS& icms = item.Imposto.ICMS;

    CProd = comuns.ManterCodigo(prod.cEAN, prod.cProd);
    DescricaoProduto = QString(ComQuebras(prod.xProd).trimmed() + '\n' + ManterInfAdProd(item, opcoes)).trimmed();
    NCM = prod.NCM;
    ORIGEM = ParaCodigo(icms.orig);
    CST = ICMSDoSimples(nota.Emit.CRT, icms) ? ParaCodigo(icms.CSOSN) : ParaCodigo(icms.CST);
    CFOP = prod.CFOP;

    const TImprimirUnidQtdeValor medida = opcoes.retrato.ImprimirUnQtVlComercial;
    if (medida == iuComercialETributavel && prod.uCom != prod.uTrib) {
        Unidade = comuns.ManterUnidades(prod.uCom, prod.uTrib);
        Quantidade = comuns.ManterQuantidades(prod.qCom.ToDouble(), prod.qTrib.ToDouble());
        ValorUnitario = comuns.ManterValoresUnitarios(prod.vUnCom, prod.vUnTrib);
    } else {
        const bool tributavel = medida == iuTributavel;
        Unidade = tributavel ? prod.uTrib : prod.uCom;
        Quantidade = comuns.FormatQuantidade((tributavel ? prod.qTrib : prod.qCom).ToDouble());
        ValorUnitario = comuns.FormatValorUnitario(tributavel ? prod.vUnTrib : prod.vUnCom);
    }

    vDesc = FormatarMilhar(ManterDesconto(prod, comuns));
    VProd = FormatarMilhar(comuns.ImprimirTotalLiquido ? prod.vProd - prod.vDesc : prod.vProd);
    vBC = FormatarMilhar(icms.vBC);
    pICMS = FormatarMilhar(icms.pICMS);
    vICMS = FormatarMilhar(icms.vICMS);
    vIPI = FormatarMilhar(item.Imposto.IPI.vIPI);
    pIPI = FormatarMilhar(item.Imposto.IPI.pIPI);
}

} // namespace velvora::nfe
