// A driver's tables: loading on first use, and the searches.
#include "base/numeros.h"
#include "base/primeiro.h"
#include "ecf/ecf.h"

namespace velvora::ecf {
namespace {

// Ties a totalizer's index to its tax and to the reading that gives its total, so that the list
// and its totals come from the same table.
struct TotalizadorFixo {
    const char* indice;
    Tributo tipo;
    Totalizador leitura;
};

constexpr TotalizadorFixo totalizadoresFixos[] = {
    {"F1", Tributo::ICMS, Totalizador::TotalSubstituicaoTributaria},
    {"I1", Tributo::ICMS, Totalizador::TotalIsencao},
    {"N1", Tributo::ICMS, Totalizador::TotalNaoTributado},
    {"FS1", Tributo::ISSQN, Totalizador::TotalSubstituicaoTributariaISSQN},
    {"IS1", Tributo::ISSQN, Totalizador::TotalIsencaoISSQN},
    {"NS1", Tributo::ISSQN, Totalizador::TotalNaoTributadoISSQN},
};

// The result points into the list itself, or is null when no entry matches. Callers may change the
// entry through it, but must not keep it across a reload of the list.
auto* PorIndice(auto& lista, const QString& indice, Qt::CaseSensitivity caixa = Qt::CaseSensitive)
{
    return Primeiro(lista, [&](const auto& entrada) { return entrada.Indice.compare(indice, caixa) == 0; });
}

// Both texts go through the same normalisation before they are compared. Without an exact search
// the given text needs only to be a prefix: "Din" finds "DINHEIRO" when case is ignored. The first
// match in list order wins.
auto* PorDescricao(auto& lista, const QString& descricao, bool exata, bool ignorarCase, bool ignorarAcentos = false)
{
    const auto comparavel = [&](QString texto) {
        texto = ApararDireita(ignorarAcentos ? TirarAcentos(texto) : texto);
        return ignorarCase ? texto.toUpper() : texto;
    };
    const QString procurada = comparavel(descricao);
    return Primeiro(lista, [&](const auto& entrada) {
        const QString candidata = comparavel(entrada.Descricao);
        return exata ? candidata == procurada : candidata.startsWith(procurada);
    });
}

/// "F" is F1, "N9" is N3, and both "FS" and "SF" are FS1. Empty for a text that names no such totalizer.
QString CodigoNaoTributado(QString texto)
{
    const auto ehLetraDeTotalizador = [](const QString& letra) { return letra == "F" || letra == "I" || letra == "N"; };
    // Puts the tax's S after the letter: "SF2" becomes "FS2". "S2" is left alone, since "2" is no
    // totalizer letter, and then yields an empty result, so the caller can treat it as a rate's
    // index.
    if (texto.startsWith('S') && ehLetraDeTotalizador(texto.mid(1, 1)))
        texto = texto.mid(1, 1) + 'S' + texto.mid(2);
    if (!ehLetraDeTotalizador(texto.left(1)))
        return {};
    const int letras = texto.mid(1, 1) == "S" ? 2 : 1;
    // One digit is read after the letters and held between 1 and 3: "F0" gives F1, "N9" gives N3,
    // and "IS12" gives IS1.
    return texto.left(letras) + QString::number(std::clamp<qint64>(LerInteiro(texto.mid(letras, 1)).value_or(1), 1, 3));
}

} // namespace

// Loads through the owner while the list is unset. If the load leaves it unset, an empty list is
// created, so the reference is valid and the next call does not load again. If the load throws,
// nothing is created here.
template <typename Lista>
Lista& TVEVaECFClass::Carregada(std::optional<Lista>& lista, void (TVEVaECF::*carregar)())
{
    if (!lista)
        (Owner().*carregar)();
    return lista ? *lista : lista.emplace();
}

TVEVaECFAliquotas& TVEVaECFClass::Aliquotas()
{
    return Carregada(aliquotas_, &TVEVaECF::CarregaAliquotas);
}

TVEVaECFTotalizadoresNaoTributados& TVEVaECFClass::TotalizadoresNaoTributados()
{
    return Carregada(totalizadoresNaoTributados_, &TVEVaECF::CarregaTotalizadoresNaoTributados);
}

TVEVaECFFormasPagamento& TVEVaECFClass::FormasPagamento()
{
    return Carregada(formasPagamento_, &TVEVaECF::CarregaFormasPagamento);
}

TVEVaECFRelatoriosGerenciais& TVEVaECFClass::RelatoriosGerenciais()
{
    return Carregada(relatoriosGerenciais_, &TVEVaECF::CarregaRelatoriosGerenciais);
}

TVEVaECFComprovantesNaoFiscais& TVEVaECFClass::ComprovantesNaoFiscais()
{
    return Carregada(comprovantesNaoFiscais_, &TVEVaECF::CarregaComprovantesNaoFiscais);
}

TVEVaECFUnidadesMedida& TVEVaECFClass::UnidadesMedida()
{
    return Carregada(unidadesMedida_, &TVEVaECF::CarregaUnidadesMedida);
}

// Ignores case, unlike the searches by index for payment forms, reports, vouchers and units.
TVEVaECFAliquota* TVEVaECFClass::AchaICMSIndice(const QString& indice)
{
    return PorIndice(Aliquotas(), indice, Qt::CaseInsensitive);
}

TVEVaECFAliquota* TVEVaECFClass::AchaICMSAliquota(double aliquota, std::optional<Tributo> tipo)
{
    // Both rates are rounded in the same way before the equality test, so that a tiny residue of a
    // double does not hide a match. Without a tax, the first entry of either tax is taken.
    const double procurada = ArredondarMeioFora(aliquota);
    return Primeiro(Aliquotas(), [&](const TVEVaECFAliquota& candidata) {
        return (!tipo || candidata.Tipo == tipo) && ArredondarMeioFora(candidata.Aliquota) == procurada;
    });
}

// Resolves what a caller typed and rewrites the argument with the index found. Null has two
// meanings: a non-taxed totalizer, whose code is then in the argument, or an index after T or S
// that is not in the list, whose letter has by then been removed.
TVEVaECFAliquota* TVEVaECFClass::AchaICMSAliquota(QString& aliquotaICMS)
{
    // Must be tried before the test for S below: "SF1" would otherwise be searched among the rates
    // as index "F1".
    if (const QString codigo = CodigoNaoTributado(aliquotaICMS); !codigo.isEmpty()) {
        aliquotaICMS = codigo;
        // A well-formed code may still be missing from the list: with the default one, "N9"
        // becomes N3 and is refused, and so is "FS1" when mfd_ is false.
        if (!AchaTotalizadorNaoTributadoIndice(codigo))
            throw EVEVaECFCMDInvalido("Aliquota inválida: " + codigo);
        return nullptr;
    }

    TVEVaECFAliquota* achada = nullptr;
    if (aliquotaICMS.startsWith('T') || aliquotaICMS.startsWith('S')) {
        // The letter is removed in place, so "T01" searches for "01".
        achada = AchaICMSIndice(aliquotaICMS.remove(0, 1));
    } else {
        // A final letter restricts the search to its tax: "18T" looks for 18 under the tax of T,
        // while "18" accepts either.
        const bool temTipo = aliquotaICMS.endsWith('T') || aliquotaICMS.endsWith('S');
        const std::optional<double> percentual = LerDouble(aliquotaICMS.chopped(temTipo ? 1 : 0));
        if (!percentual)
            throw EVEVaECFCMDInvalido("Aliquota inválida: " + aliquotaICMS);
        achada = AchaICMSAliquota(*percentual, temTipo ? std::optional(TributoDe(aliquotaICMS.back())) : std::nullopt);
        if (!achada)
            throw EVEVaECFCMDInvalido("Aliquota não encontrada: " + aliquotaICMS);
    }
    if (achada)
        aliquotaICMS = achada->Indice;
    return achada;
}

void TVEVaECFClass::CarregaTotalizadoresNaoTributados()
{
    // Marks the list as loaded and drops earlier entries before filling it. The table gives six
    // entries when mfd_ is set and three otherwise, so a list built before mfd_ is known must be
    // loaded again.
    totalizadoresNaoTributados_.emplace();
    for (const TotalizadorFixo& fixo : totalizadoresFixos)
        if (fixo.tipo == Tributo::ICMS || mfd_)
            totalizadoresNaoTributados_->push_back({fixo.indice, fixo.tipo});
}

void TVEVaECFClass::LerTotaisTotalizadoresNaoTributados()
{
    for (const TotalizadorFixo& fixo : totalizadoresFixos) {
        // Avoids asking for a total that the list does not contain, such as the ISSQN ones when
        // mfd_ is false.
        if (!PorIndice(TotalizadoresNaoTributados(), fixo.indice))
            continue;
        // A driver may reload the list while it reads, so the entry is looked up afterwards.
        const Currency total = LerTotal(fixo.leitura);
        if (auto* totalizador = PorIndice(TotalizadoresNaoTributados(), fixo.indice))
            totalizador->Total = total;
    }
}

TVEVaECFTotalizadorNaoTributado* TVEVaECFClass::AchaTotalizadorNaoTributadoIndice(const QString& indice)
{
    return PorIndice(TotalizadoresNaoTributados(), indice, Qt::CaseInsensitive);
}

// Adds the totals already held in the list and does not read them, so
// LerTotaisTotalizadoresNaoTributados has to run first.
Currency TVEVaECFClass::SomaTotalizadorNaoTributadoIndice(const QString& prefixo)
{
    Currency soma;
    for (const TVEVaECFTotalizadorNaoTributado& totalizador : TotalizadoresNaoTributados()) {
        const QString& indice = totalizador.Indice;
        // A positive digit must follow the prefix: "F" takes in "F1" but not "FS1", whose next
        // character is S, which keeps the two taxes apart.
        if (indice.startsWith(prefixo, Qt::CaseInsensitive) && LerInteiro(indice.mid(prefixo.size(), 1)) > 0)
            soma += totalizador.Total;
    }
    return ArredondarMeioPar(soma);
}

TVEVaECFFormaPagamento* TVEVaECFClass::AchaFPGIndice(const QString& indice)
{
    return PorIndice(FormasPagamento(), indice);
}

TVEVaECFFormaPagamento* TVEVaECFClass::AchaFPGDescricao(const QString& descricao, bool buscaExata, bool ignorarCase,
                                                        bool ignorarAcentos)
{
    return PorDescricao(FormasPagamento(), descricao, buscaExata, ignorarCase, ignorarAcentos);
}

TVEVaECFRelatorioGerencial* TVEVaECFClass::AchaRGIndice(const QString& indice)
{
    return PorIndice(RelatoriosGerenciais(), indice);
}

TVEVaECFRelatorioGerencial* TVEVaECFClass::AchaRGDescricao(const QString& descricao, bool buscaExata, bool ignorarCase)
{
    return PorDescricao(RelatoriosGerenciais(), descricao, buscaExata, ignorarCase);
}

TVEVaECFComprovanteNaoFiscal* TVEVaECFClass::AchaCNFIndice(const QString& indice)
{
    return PorIndice(ComprovantesNaoFiscais(), indice);
}

TVEVaECFComprovanteNaoFiscal* TVEVaECFClass::AchaCNFDescricao(const QString& descricao, bool buscaExata,
                                                              bool ignorarCase)
{
    return PorDescricao(ComprovantesNaoFiscais(), descricao, buscaExata, ignorarCase);
}

TVEVaECFComprovanteNaoFiscal* TVEVaECFClass::AchaCNFFormaPagamento(const QString& codFPG)
{
    return Primeiro(ComprovantesNaoFiscais(),
                    [&](const auto& comprovante) { return comprovante.FormaPagamento == codFPG; });
}

TVEVaECFUnidadeMedida* TVEVaECFClass::AchaUMDIndice(const QString& indice)
{
    return PorIndice(UnidadesMedida(), indice);
}

// Ignores case and the blanks at both ends: " kg " finds "KG".
TVEVaECFUnidadeMedida* TVEVaECFClass::AchaUMDDescricao(const QString& descricao)
{
    return Primeiro(UnidadesMedida(), [&](const TVEVaECFUnidadeMedida& unidade) {
        return unidade.Descricao.trimmed().compare(descricao.trimmed(), Qt::CaseInsensitive) == 0;
    });
}

} // namespace velvora::ecf
