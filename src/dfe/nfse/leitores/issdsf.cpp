// The ISSDSF layout: flat, self-describing names, cities by their SIAFI codes. Its RPS and its note share most
// fields, the rules of the operation and the taxation, the service lines and the totals.
#include "base/texto.h"
#include "dfe/municipios/siafi.h"
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/leitores/leitura.h"
#include "dfe/validadores.h"

namespace velvora::nfse {

using namespace leitura;

namespace {

/// What the RPS and the note both carry, by the same names.
constexpr Linha<TNFSe> kCampos[] = {
    {"SeriePrestacao", Em<&TNFSe::SeriePrestacao>},
    {"MotCancelamento", Em<&TNFSe::MotivoCancelamento>},
};

// Em reaches a direct member of the destination alone, so a row whose target lies inside
// IdentificacaoTomador, Endereco or Contato needs its own function. The phone and the city have no
// row: the phone joins two elements, and the city's code has to be converted.
constexpr Linha<TDadosTomador> kTomador[] = {
    {"InscricaoMunicipalTomador",
     [](const Conteudo& c, TDadosTomador& t) { t.IdentificacaoTomador.InscricaoMunicipal = c.Texto(); }},
    {"CPFCNPJTomador", [](const Conteudo& c, TDadosTomador& t) { t.IdentificacaoTomador.CpfCnpj = c.Texto(); }},
    {"RazaoSocialTomador", Em<&TDadosTomador::RazaoSocial>},
    {"TipoLogradouroTomador", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.TipoLogradouro = c.Texto(); }},
    {"LogradouroTomador", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.Endereco = c.Texto(); }},
    {"NumeroEnderecoTomador", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.Numero = c.Texto(); }},
    {"ComplementoEnderecoTomador", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.Complemento = c.Texto(); }},
    {"TipoBairroTomador", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.TipoBairro = c.Texto(); }},
    {"BairroTomador", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.Bairro = c.Texto(); }},
    {"CEPTomador", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.CEP = c.Texto(); }},
    {"EmailTomador", [](const Conteudo& c, TDadosTomador& t) { t.Contato.Email = c.Texto(); }},
};

// A DiscriminacaoServico of more than 80 characters refuses the note. Tributavel is snSim for "S"
// in either case, and snNao for other text or an absent element.
constexpr Linha<TItemServicoCollectionItem> kItem[] = {
    {"DiscriminacaoServico", EmAte<&TItemServicoCollectionItem::Descricao, 80>},
    {"Quantidade", Em<&TItemServicoCollectionItem::Quantidade>},
    {"ValorUnitario", Em<&TItemServicoCollectionItem::ValorUnitario>},
    {"ValorTotal", Em<&TItemServicoCollectionItem::ValorTotal>},
    {"Tributavel",
     [](const Conteudo& c, TItemServicoCollectionItem& item) { item.Tributavel = Igual(c, "S") ? snSim : snNao; }},
};

constexpr Linha<TDeducaoCollectionItem> kDeducao[] = {
    {"DeducaoPor",
     [](const Conteudo& c, TDeducaoCollectionItem& d) {
         // The whole word is compared without regard to case, so "PERCENTUAL" gives dpPercentual;
         // an absent element or another word ends at dpNenhum.
         d.DeducaoPor = Igual(c, "Percentual") ? dpPercentual : Igual(c, "Valor") ? dpValor : dpNenhum;
     }},
    {"TipoDeducao",
     [](const Conteudo& c, TDeducaoCollectionItem& d) {
         // The full phrase has to match, hyphen included: "Despesas com Subempreitada" gives
         // tdNenhum.
         d.TipoDeducao = Igual(c, "Despesas com Materiais")        ? tdMateriais
                         : Igual(c, "Despesas com Sub-empreitada") ? tdSubEmpreitada
                                                                   : tdNenhum;
     }},
    {"CPFCNPJReferencia", Em<&TDeducaoCollectionItem::CpfCnpjReferencia>},
    {"NumeroNFReferencia", Em<&TDeducaoCollectionItem::NumeroNFReferencia>},
    {"ValorTotalReferencia", Em<&TDeducaoCollectionItem::ValorTotalReferencia>},
    {"PercentualDeduzir", Em<&TDeducaoCollectionItem::PercentualDeduzir>},
    {"ValorDeduzir", Em<&TDeducaoCollectionItem::ValorDeduzir>},
};

QString Telefone(const Trecho& grupo, std::string_view ddd, std::string_view numero)
{
    // The parts are joined with no separator: "11" and "55550000" become "1155550000". A missing
    // area code leaves the bare number, and two absent elements leave an empty text.
    return Texto(grupo, ddd) + Texto(grupo, numero);
}

// City codes pass through here before they are stored, because the model's city names and states
// are looked up by IBGE code.
QString IbgeDoSiafi(const QString& siafi)
{
    return municipios::CodSiafiToCodIBGE(siafi);
}

/// The rules that the operation (O) and the taxation (T) share between the RPS and the note, after the nature of
/// the operation that each gives its own way.
void AplicarOperacaoETributacao(TNFSe& nota, const QString& o, const QString& t)
{
    // Both letters are expected in upper case, since the comparisons below are exact; the callers
    // convert them first.
    nota.Servico.Operacao = DoCodigo<TOperacao>(o);
    nota.Servico.Tributacao = DoCodigo<TTributacao>(t);
    // This runs after the caller has chosen a nature and replaces it: "C" with "K" ends as no5
    // whatever was there before.
    if (t == "K")
        nota.NaturezaOperacao = no5;
    // These three are assigned in both directions, so an earlier value does not survive. As T
    // holds one code, "M" gives retMicroempresarioIndividual together with snNao here.
    nota.OptanteSimplesNacional = t == "H" ? snSim : snNao;
    nota.DeducaoMateriais = o == "B" ? snSim : snNao;
    nota.RegimeEspecialTributacao = t == "M" ? retMicroempresarioIndividual : retNenhum;
}

/// C with C is no3 and C with F no4; any other pair, and an empty operation, leave the nature.
void NaturezaDeC(TNFSe& nota, const QString& o, const QString& t)
{
    if (o == "C" && t == "C")
        nota.NaturezaOperacao = no3;
    else if (o == "C" && t == "F")
        nota.NaturezaOperacao = no4;
}

/// The note carries no net value: the service less what is deducted, discounted and withheld.
void FecharTotais(TValores& valores)
{
    // With services of 1000, deductions of 100, an unconditional discount of 50 and 20 of ISS
    // withheld, the result is 830. It overwrites what was there, so the services must already be
    // summed.
    valores.ValorLiquidoNfse = valores.ValorServicos - (valores.ValorDeducoes + valores.DescontoCondicionado +
                                                        valores.DescontoIncondicionado + valores.ValorIssRetido);
    valores.BaseCalculo = valores.ValorLiquidoNfse;
}

} // namespace

// Fields come from Leitor.Grupo, so the caller has to set that group first. The RPS number and
// CodigoCnae filled here are used by the callers afterwards, which fixes the order of their steps.
void TNFSeR::LerCamposISSDSF()
{
    TNFSe& nota = Nota();
    const Trecho grupo = Leitor.Grupo;
    Ler(grupo, kCampos, nota);
    // Just "C" marks a cancellation; an absent element counts as srNormal.
    nota.Status = Igual(grupo.Campo("SituacaoRPS"), "C") ? srCancelado : srNormal;
    nota.IdentificacaoRps.Numero = Texto(grupo, "NumeroRPS");
    nota.IdentificacaoRps.Serie = Texto(grupo, "SerieRPS");
    nota.IdentificacaoRps.Tipo = trRPS;
    Ler(grupo, kTomador, nota.Tomador);
    nota.Tomador.Contato.Telefone = Telefone(grupo, "DDDTomador", "TelefoneTomador");
    nota.PrestadorServico.Contato.Telefone = Telefone(grupo, "DDDPrestador", "TelefonePrestador");
    nota.Servico.CodigoCnae = Texto(grupo, "CodigoAtividade");
    nota.Servico.Valores.IssRetido = Igual(grupo.Campo("TipoRecolhimento"), "R") ? stRetencao : stNormal;
    nota.Servico.Valores.Aliquota = grupo.Campo("AliquotaAtividade").Moeda();
    Ler(grupo, kRetencoesFederais, nota.Servico.Valores);
}

// Appends to the note's lists and adds to ValorServicos, so a second call on the same note would
// count the lines twice. It also moves Leitor.Grupo, which is why both readers call it last and
// read their own fields from a kept Trecho.
void TNFSeR::LerItensEDeducoesISSDSF(bool deducoes)
{
    TNFSe& nota = Nota();
    if (deducoes && Leitor.rExtrai(1, "Deducoes"))
        for (int i = 1; Leitor.rExtrai(1, "Deducao", "Deducao", i); ++i)
            Ler(Leitor.Grupo, kDeducao, nota.Servico.Deducao.emplace_back());
    if (Leitor.rExtrai(1, "Itens")) {
        // Occurrences are numbered from 1, and the loop ends at the first number that is not
        // found.
        for (int i = 1; Leitor.rExtrai(1, "Item", "Item", i); ++i) {
            TItemServicoCollectionItem& item = nota.Servico.ItemServico.emplace_back();
            Ler(Leitor.Grupo, kItem, item);
            // The line's stated total is summed, not quantity times unit value: lines of 100.00
            // and 250.50 raise the services by 350.50.
            nota.Servico.Valores.ValorServicos += item.ValorTotal;
        }
    }
    // Outside the condition, so the totals are closed even for a document without Itens.
    FecharTotais(nota.Servico.Valores);
}

// The header gives the provider and the RPS gives the rest. A document with no RPS element still
// answers true, with just the header's fields filled.
bool TNFSeR::LerRPS_ISSDSF()
{
    TNFSe& nota = Nota();
    if (Leitor.rExtrai(1, "Cabecalho")) {
        nota.PrestadorServico.IdentificacaoPrestador.Cnpj = Texto(Leitor.Grupo, "CPFCNPJRemetente");
        nota.Prestador.Cnpj = nota.PrestadorServico.IdentificacaoPrestador.Cnpj;
        nota.PrestadorServico.RazaoSocial = Texto(Leitor.Grupo, "RazaoSocialRemetente");
        // The header's fields must be taken before the next rExtrai, which puts another element in
        // Leitor.Grupo.
        nota.PrestadorServico.Endereco.CodigoMunicipio = IbgeDoSiafi(Texto(Leitor.Grupo, "CodCidade"));
    }
    if (!Leitor.rExtrai(1, "RPS"))
        return true;

    const Trecho rps = Leitor.Grupo;
    nota.DataEmissaoRps = rps.Campo("DataEmissaoRPS").DataHora();
    LerCamposISSDSF();
    // Needs the number that LerCamposISSDSF has just read. The series is left out, unlike in
    // IdDoRps.
    nota.InfID.ID = SomenteNumeros(nota.IdentificacaoRps.Numero);
    nota.Prestador.InscricaoMunicipal = Texto(rps, "InscricaoMunicipalPrestador");
    nota.Tomador.Endereco.CodigoMunicipio = IbgeDoSiafi(Texto(rps, "CidadeTomador"));
    nota.Tomador.Endereco.xMunicipio = Texto(rps, "CidadeTomadorDescricao");
    nota.Tomador.Endereco.UF = Texto(rps, "Uf");
    nota.Tomador.IdentificacaoTomador.DocTomadorEstrangeiro = Texto(rps, "DocTomadorEstrangeiro");
    nota.Servico.CodigoMunicipio = IbgeDoSiafi(Texto(rps, "MunicipioPrestacao"));

    const QString o = Texto(rps, "Operacao").toUpper();
    const QString t = Texto(rps, "Tributacao").toUpper();
    if (o.startsWith('A') || o.startsWith('B')) {
        // "A" with "N" is tested first; then "G" and "T" decide for both A and B. So "B" with "T"
        // is no1, while "A" with "H" matches nothing and keeps the nature it had.
        if (o == "A" && t == "N")
            nota.NaturezaOperacao = no7;
        else if (t == "G")
            nota.NaturezaOperacao = no2;
        else if (t == "T")
            nota.NaturezaOperacao = no1;
    } else {
        NaturezaDeC(nota, o, t);
    }
    AplicarOperacaoETributacao(nota, o, t);
    nota.OutrasInformacoes = Texto(rps, "DescricaoRPS");
    nota.IntermediarioServico.CpfCnpj = Texto(rps, "CPFCNPJIntermediario");
    LerItensEDeducoesISSDSF(false);
    return true;
}

bool TNFSeR::LerNFSe_ISSDSF()
{
    TNFSe& nota = Nota();
    // LerCamposISSDSF takes its fields from this group, so it is set before that call.
    Leitor.Grupo = Leitor.Tudo();
    if (TemElemento(Leitor.Grupo, {"Notas", "Nota", "ConsultaNFSe"})) {
        VersaoNFSe = ve100;
        // Read from the note's own element, so that a field that it holds twice is refused as every family
        // refuses it.
        Trecho grupo = Leitor.Grupo;
        // The first name found wins, so a Nota is preferred to a Notas when the document has both.
        for (const char* nome : {"ConsultaNFSe", "Nota", "Notas"})
            if (const Trecho achado = Leitor.Tudo().Grupo(nome); achado) {
                grupo = achado;
                break;
            }
        nota.Numero = Texto(grupo, "NumeroNota");
        if (nota.Numero.isEmpty())
            nota.Numero = Texto(grupo, "NumeroNFe");
        nota.CodigoVerificacao = Texto(grupo, "CodigoVerificacao");
        nota.DataEmissaoRps = grupo.Campo("DataEmissaoRPS").DataHora();
        // Year and then a two-digit month, so a March competence ends in "03"; without a valid RPS
        // moment it is empty.
        nota.Competencia = nota.DataEmissaoRps.isValid() ? nota.DataEmissaoRps.toString("yyyyMM") : QString();
        nota.DataEmissao = grupo.Campo("DataProcessamento").DataHora();
        // The RPS moment stands in when the processing one is missing or unreadable, so it has to
        // be read first.
        if (!nota.DataEmissao.isValid())
            nota.DataEmissao = nota.DataEmissaoRps;
        LerCamposISSDSF();
        // An identifier already in the model is kept.
        if (nota.InfID.ID.isEmpty())
            nota.InfID.ID = SomenteNumeros(nota.IdentificacaoRps.Numero);
        // The note names its provider by the municipal registration alone.
        TIdentificacaoPrestador& prestador = nota.PrestadorServico.IdentificacaoPrestador;
        if (prestador.InscricaoMunicipal.isEmpty())
            prestador.InscricaoMunicipal = Texto(grupo, "InscricaoPrestador");

        // An absent city leaves the address untouched. The name and the state are derived from the
        // IBGE code, whose first two digits are the state: 3550308 gives 35, which is SP.
        if (const QString cidade = Texto(grupo, "CidadeTomador"); !cidade.isEmpty()) {
            TEndereco& endereco = nota.Tomador.Endereco;
            endereco.CodigoMunicipio = IbgeDoSiafi(cidade);
            endereco.xMunicipio = NomeDoMunicipio(endereco.CodigoMunicipio);
            endereco.UF = dfe::CodigoParaUF(endereco.CodigoMunicipio.left(2).toInt());
        }
        if (const QString prestacao = Texto(grupo, "MunicipioPrestacao"); !prestacao.isEmpty())
            nota.Servico.CodigoMunicipio = IbgeDoSiafi(prestacao);

        const QString o = Texto(grupo, "Operacao").toUpper();
        const QString t = Texto(grupo, "Tributacao").toUpper();
        if (o.startsWith('A') || o.startsWith('B')) {
            // Apart from "A" with "N", the place decides: no1 when the service was rendered in the
            // provider's city, no2 otherwise. The service's city must therefore be set above, and
            // the provider's must already be in the model.
            if (o == "A" && t == "N")
                nota.NaturezaOperacao = no7;
            else
                nota.NaturezaOperacao =
                    nota.Servico.CodigoMunicipio == nota.PrestadorServico.Endereco.CodigoMunicipio ? no1 : no2;
        } else {
            NaturezaDeC(nota, o, t);
        }
        AplicarOperacaoETributacao(nota, o, t);
        // More than 1500 characters refuse the note. The RPS reader puts this same element in
        // OutrasInformacoes instead.
        nota.Servico.Discriminacao = grupo.Campo("DescricaoRPS").Texto(1500);
        nota.Servico.CodigoTributacaoMunicipio = nota.Servico.CodigoCnae;
        nota.IntermediarioServico.CpfCnpj = Texto(grupo, "CPFCNPJIntermediario");
        LerItensEDeducoesISSDSF(true);
        return true;
    }
    // Reached when no note element exists: the totals are closed from the values the model already
    // holds.
    FecharTotais(nota.Servico.Valores);
    return true;
}

} // namespace velvora::nfse
