// The Infisc notes, versions 1.0 and 1.1: NFS-e holding infNFSe, one det per service line, and the totals.
#include "base/erro.h"
#include "base/texto.h"
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/leitores/leitura.h"

namespace velvora::nfse {

using namespace leitura;

namespace {

/// An annulled note is a cancelled one.
void Anulada(const Conteudo& conteudo, TNFSe& nota)
{
    // Only "S" annuls. Other content, an empty element included, takes the normal branch.
    if (Igual(conteudo, "S")) {
        nota.Status = srCancelado;
        nota.Cancelada = snSim;
    } else {
        // Cancelada is left alone here: this function can raise the flag but does not lower it.
        nota.Status = srNormal;
    }
}

// Used for the address of both provider and taker. The layout gives the city by code only, so its
// name is looked up after each read.
constexpr Linha<TEndereco> kEndereco[] = {
    {"xLgr", Em<&TEndereco::Endereco>},
    {"nro", Em<&TEndereco::Numero>},
    {"xCpl", Em<&TEndereco::Complemento>},
    {"xBairro", Em<&TEndereco::Bairro>},
    {"cMun", Em<&TEndereco::CodigoMunicipio>},
    {"UF", Em<&TEndereco::UF>},
    {"CEP", Em<&TEndereco::CEP>},
};

// Version 1.0 names the withheld PIS, COFINS and CSLL after the law, and vServ fills ValorServicos
// alone.
constexpr Linha<TItemServicoCollectionItem> kItemV10[] = {
    {"cServ", Em<&TItemServicoCollectionItem::Codigo>},
    {"xServ", EmAte<&TItemServicoCollectionItem::Descricao, 120>},
    {"qTrib", Em<&TItemServicoCollectionItem::Quantidade>},
    {"vUnit", Em<&TItemServicoCollectionItem::ValorUnitario>},
    {"vServ", Em<&TItemServicoCollectionItem::ValorServicos>},
    {"vDesc", Em<&TItemServicoCollectionItem::DescontoIncondicionado>},
    {"vBCISS", Em<&TItemServicoCollectionItem::BaseCalculo>},
    {"pISS", Em<&TItemServicoCollectionItem::Aliquota>},
    {"vISS", Em<&TItemServicoCollectionItem::ValorIss>},
    {"vRetIRF", Em<&TItemServicoCollectionItem::ValorIr>},
    {"vRetLei10833-PIS-PASEP", Em<&TItemServicoCollectionItem::ValorPis>},
    {"vRetLei10833-COFINS", Em<&TItemServicoCollectionItem::ValorCofins>},
    {"vRetLei10833-CSLL", Em<&TItemServicoCollectionItem::ValorCsll>},
    {"vRetINSS", Em<&TItemServicoCollectionItem::ValorInss>},
};

// Version 1.1 shortens the names of the withheld taxes and adds cLCServ. vServ has two rows, so
// the same amount reaches both ValorTotal and ValorServicos.
constexpr Linha<TItemServicoCollectionItem> kItemV11[] = {
    {"cServ", Em<&TItemServicoCollectionItem::Codigo>},
    {"cLCServ", Em<&TItemServicoCollectionItem::CodLCServ>},
    {"xServ", EmAte<&TItemServicoCollectionItem::Descricao, 120>},
    {"qTrib", Em<&TItemServicoCollectionItem::Quantidade>},
    {"vUnit", Em<&TItemServicoCollectionItem::ValorUnitario>},
    {"vServ", Em<&TItemServicoCollectionItem::ValorTotal>},
    {"vServ", Em<&TItemServicoCollectionItem::ValorServicos>},
    {"vDesc", Em<&TItemServicoCollectionItem::DescontoIncondicionado>},
    {"vBCISS", Em<&TItemServicoCollectionItem::BaseCalculo>},
    {"pISS", Em<&TItemServicoCollectionItem::Aliquota>},
    {"vISS", Em<&TItemServicoCollectionItem::ValorIss>},
    {"vRetIR", Em<&TItemServicoCollectionItem::ValorIr>},
    {"vRetPISPASEP", Em<&TItemServicoCollectionItem::ValorPis>},
    {"vRetCOFINS", Em<&TItemServicoCollectionItem::ValorCofins>},
    {"vRetCSLL", Em<&TItemServicoCollectionItem::ValorCsll>},
    {"vRetINSS", Em<&TItemServicoCollectionItem::ValorInss>},
};

// The withholdings of the whole note, from the Ret group that is read for version 1.1 only. The
// element names repeat those of kItemV11, but here they fill the note's totals.
constexpr Linha<TValores> kRetencoes[] = {
    {"vRetIR", Em<&TValores::ValorIr>},         {"vRetPISPASEP", Em<&TValores::ValorPis>},
    {"vRetCOFINS", Em<&TValores::ValorCofins>}, {"vRetCSLL", Em<&TValores::ValorCsll>},
    {"vRetINSS", Em<&TValores::ValorInss>},
};

/// A whole number that must be one: an empty or absent element is refused as well.
int Inteiro(const Conteudo& conteudo)
{
    // Emptiness is tested separately so that the refusal says an integer is missing from that
    // element.
    if (conteudo.Vazio())
        conteudo.Recusar("está vazio, e o leiaute tem ali um número inteiro.");
    return conteudo.Inteiro();
}

} // namespace

// Returns false when NFS-e is absent or empty; otherwise the result is that of the version's
// reader.
bool TNFSeR::LerNFSe_Infisc()
{
    // Starts from the whole document, because LerNFSe_Infiscv11 reads a field from Leitor.Grupo
    // before it extracts anything.
    Leitor.Grupo = Leitor.Tudo();
    // An NFS-e element that holds nothing is no note.
    if (const dfe::Trecho nfse = Leitor.Tudo().Grupo("NFS-e"); !nfse || nfse.Interior().Vazio())
        return false;
    // Only ve110 leads to the 1.1 reader; every other configured version is read as 1.0.
    return VersaoNFSe == ve110 ? LerNFSe_Infiscv11() : LerNFSe_Infiscv10();
}

// Adds to the shared parts only the version mark and the remarks, which 1.0 keeps in a single
// xInf.
bool TNFSeR::LerNFSe_Infiscv10()
{
    VersaoXML = "1";
    LerPartesInfisc(false);
    if (Leitor.rExtrai(1, "Observacoes"))
        Nota().OutrasInformacoes = Texto(Leitor.Grupo, "xInf");
    return true;
}

// Wraps the shared parts with what this version adds: the carrier, the instalments and a
// repeatable infAdic.
bool TNFSeR::LerNFSe_Infiscv11()
{
    TNFSe& nota = Nota();
    VersaoXML = "1.1";
    // Must be read before LerPartesInfisc, whose extractions replace Leitor.Grupo. In version 1.0
    // the same member is filled from cMunFG instead.
    nota.Servico.CodigoMunicipio = Texto(Leitor.Grupo, "infAdicLT");
    LerPartesInfisc(true);

    // The carrier as a whole is optional, but once the group is present its city and country codes
    // are mandatory, since Inteiro refuses an empty one.
    if (Leitor.rExtrai(1, "transportadora")) {
        TDadosTransportadora& transportadora = nota.Transportadora;
        const Trecho grupo = Leitor.Grupo;
        transportadora.xNomeTrans = Texto(grupo, "xNomeTrans");
        transportadora.xCpfCnpjTrans = Texto(grupo, "xCpfCnpjTrans");
        transportadora.xInscEstTrans = Texto(grupo, "xInscEstTrans");
        transportadora.xPlacaTrans = Texto(grupo, "xPlacaTrans");
        transportadora.xEndTrans = Texto(grupo, "xEndTrans");
        transportadora.cMunTrans = Inteiro(grupo.Campo("cMunTrans"));
        transportadora.xMunTrans = Texto(grupo, "xMunTrans");
        transportadora.xUFTrans = Texto(grupo, "xUfTrans");
        transportadora.cPaisTrans = Inteiro(grupo.Campo("cPaisTrans"));
        // A kind of freight outside the table is the first.
        transportadora.vTipoFreteTrans = grupo.Campo("vTipoFreteTrans").Codigo<TnfseFrete>();
    }
    if (Leitor.rExtrai(1, "faturas")) {
        // The fat elements are nested in faturas, hence level 2. Each one found, counting from 1,
        // appends an instalment.
        for (int i = 1; Leitor.rExtrai(2, "fat", "fat", i); ++i) {
            TParcelasCollectionItem& parcela = nota.CondicaoPagamento.Parcelas.emplace_back();
            // The instalment's number goes through Inteiro, so a fat without nFat is refused and
            // not stored as number zero.
            parcela.Parcela = Inteiro(Leitor.rCampo("nFat"));
            parcela.DataVencimento = Dia(Leitor.rCampo("dVenc"));
            parcela.Valor = Leitor.rCampo("vFat").Moeda();
        }
    }
    // The loop below appends, so earlier content has to go first. The pieces are joined with
    // nothing between them: "A" and "B" give "AB".
    nota.OutrasInformacoes.clear();
    for (int i = 1; Leitor.rExtrai(1, "infAdic", "infAdic", i); ++i)
        nota.OutrasInformacoes += Leitor.Grupo.Interior().Texto();
    return true;
}

// Reads what both versions share, with v11 choosing the element names and the fields that differ.
// The taker must be read before the totals, because in version 1.0 withheld ISS moves the place of
// incidence to the taker's city. Each group is optional and is skipped when absent.
void TNFSeR::LerPartesInfisc(bool v11)
{
    TNFSe& nota = Nota();
    if (Leitor.rExtrai(1, "Id")) {
        const Trecho id = Leitor.Grupo;
        nota.Numero = Texto(id, "nNFS-e");
        nota.CodigoVerificacao = Texto(id, "cNFS-e");
        nota.SeriePrestacao = Texto(id, "serie");
        const Conteudo dia = id.Campo("dEmi");
        // Keeps the date's text as written; the parsed value goes to DataEmissao below.
        nota.Competencia = dia.Texto();
        // The date and the time of the issue, each in an element of its own; both are required.
        const Conteudo hora = id.Campo("hEmi");
        dia.ExigirValor();
        hora.ExigirValor();
        nota.DataEmissao = QDateTime(dia.Data(), hora.HoraEMinuto());
        if (!nota.DataEmissao.isValid())
            (dia.Vazio() ? dia : hora).Recusar("falta a data ou a hora da emissão.");
        nota.ChaveNFSe = Texto(id, "refNF");
        // Comes before the cancellation flag of version 1.1, which can only add a cancellation to
        // what this call decides.
        Anulada(id.Campo("anulada"), nota);
        if (v11) {
            // A note annulled stays cancelled whatever its cancellation flag says.
            if (StrToSimNaoInfisc(Texto(id, "cancelada")) == snSim)
                nota.Cancelada = snSim;
            nota.MotivoCancelamento = Texto(id, "motCanc");
        } else {
            nota.NaturezaOperacao = id.Campo("natOp").Codigo<TnfseNaturezaOperacao>();
            nota.Servico.CodigoMunicipio = Texto(id, "cMunFG");
            // toInt gives 0 when the code is empty or not a number. This is the initial place of
            // incidence, and the ISS block at the end may replace it.
            nota.Servico.MunicipioIncidencia = nota.Servico.CodigoMunicipio.toInt();
        }
        // Derived from the verification code, so it depends on cNFS-e having been read above.
        nota.InfID.ID = SomenteNumeros(nota.CodigoVerificacao);
    }

    TDadosPrestador& prestador = nota.PrestadorServico;
    // The provider's group is called prest in version 1.1 and emit in 1.0; the fields common to
    // both have the same names inside it.
    if (Leitor.rExtrai(1, v11 ? "prest" : "emit")) {
        const Trecho grupo = Leitor.Grupo;
        nota.Prestador.Cnpj = Texto(grupo, "CNPJ");
        nota.Prestador.InscricaoMunicipal = Texto(grupo, "IM");
        prestador.RazaoSocial = Texto(grupo, "xNome");
        prestador.NomeFantasia = Texto(grupo, "xFant");
        // The note holds the provider's identification in two places. The second is copied from
        // the first, so they agree.
        prestador.IdentificacaoPrestador.Cnpj = nota.Prestador.Cnpj;
        prestador.IdentificacaoPrestador.InscricaoMunicipal = nota.Prestador.InscricaoMunicipal;
        if (v11) {
            nota.Prestador.InscricaoEstadual = Texto(grupo, "IE");
            prestador.IdentificacaoPrestador.InscricaoEstadual = nota.Prestador.InscricaoEstadual;
            // Phone and e-mail, filled by position. Version 1.1 has them in the provider's group,
            // while 1.0 has them inside the address, where they are read further down.
            prestador.Contato = {Texto(grupo, "fone"), Texto(grupo, "xEmail")};
        }
        // Replaces Leitor.Grupo, which is why the provider's own fields were read through grupo
        // beforehand.
        if (Leitor.rExtrai(2, "end")) {
            Ler(Leitor.Grupo, kEndereco, prestador.Endereco);
            // Uses the code that the table has just stored, so it cannot be moved above that read.
            prestador.Endereco.xMunicipio = NomeDoMunicipio(prestador.Endereco.CodigoMunicipio);
            if (!v11)
                prestador.Contato = {Texto(Leitor.Grupo, "fone"), Texto(Leitor.Grupo, "xEmail")};
        }
    }

    TDadosTomador& tomador = nota.Tomador;
    if (Leitor.rExtrai(1, "TomS")) {
        const Trecho grupo = Leitor.Grupo;
        // Takes no group as argument and works on the reader's current one, so it must run before
        // the ender extraction.
        tomador.IdentificacaoTomador.CpfCnpj = Leitor.rCampoCNPJCPF();
        tomador.RazaoSocial = Texto(grupo, "xNome");
        tomador.IdentificacaoTomador.InscricaoMunicipal = Texto(grupo, "IM");
        if (v11) {
            tomador.IdentificacaoTomador.InscricaoEstadual = Texto(grupo, "IE");
            tomador.Contato = {Texto(grupo, "fone"), Texto(grupo, "xEmail")};
        }
        // The taker's address element is ender, where the provider's is end; the fields inside
        // share one table.
        if (Leitor.rExtrai(2, "ender")) {
            Ler(Leitor.Grupo, kEndereco, tomador.Endereco);
            tomador.Endereco.xMunicipio = NomeDoMunicipio(tomador.Endereco.CodigoMunicipio);
            if (!v11)
                tomador.Contato = {Texto(Leitor.Grupo, "fone"), Texto(Leitor.Grupo, "xEmail")};
        }
    }

    // One det per service line, counted from 1 until a position is not found.
    for (int i = 1; Leitor.rExtrai(1, "det", "det", i); ++i) {
        // A det without serv is passed over and the loop continues with the next. Since the item
        // is appended only after this test, no blank item results.
        if (!Leitor.rExtrai(2, "serv"))
            continue;
        TItemServicoCollectionItem& item = nota.Servico.ItemServico.emplace_back();
        if (v11)
            Ler(Leitor.Grupo, kItemV11, item);
        else
            Ler(Leitor.Grupo, kItemV10, item);
        // Code "101" with description "Limpeza" gives "101 - Limpeza". Both parts come from the
        // table read, so this line must follow it.
        item.Discriminacao = item.Codigo + " - " + item.Descricao;
        // The version is tested first, so ISSST is not even looked for in 1.0. The extraction
        // replaces the serv group, from which everything needed has already been read.
        if (v11 && Leitor.rExtrai(2, "ISSST")) {
            item.AlicotaISSST = Leitor.rCampo("pISSST").Moeda();
            item.ValorISSST = Leitor.rCampo("vISSST").Moeda();
        }
    }

    TValores& valores = nota.Servico.Valores;
    // The totals are taken as the document states them and are not checked against the sum of the
    // lines.
    if (Leitor.rExtrai(1, "total")) {
        valores.ValorServicos = Leitor.rCampo("vServ").Moeda();
        valores.DescontoIncondicionado = Leitor.rCampo("vDesc").Moeda();
        valores.ValorLiquidoNfse = Leitor.rCampo("vtLiq").Moeda();
        // vServ, vDesc and vtLiq belong to total itself and are read before this call changes
        // Leitor.Grupo to ISS.
        if (Leitor.rExtrai(2, "ISS")) {
            valores.BaseCalculo = Leitor.rCampo("vBCISS").Moeda();
            valores.ValorIss = Leitor.rCampo("vISS").Moeda();
            valores.ValorIssRetido = Leitor.rCampo("vSTISS").Moeda();
            // Only a positive amount marks the tax as withheld; at zero, IssRetido keeps its
            // previous value.
            if (valores.ValorIssRetido > Currency()) {
                valores.IssRetido = stRetencao;
                // In version 1.0, withholding replaces the cMunFG stored earlier with the taker's
                // city. With cMunFG 4305108 and a taker in 4314902, the incidence becomes 4314902.
                // A taker without a numeric code gives 0.
                if (!v11)
                    nota.Servico.MunicipioIncidencia = tomador.Endereco.CodigoMunicipio.toInt();
            }
        }
        // Looked up at level 2, beside ISS and not inside it, and independent of whether ISS was
        // found.
        if (v11 && Leitor.rExtrai(2, "Ret"))
            Ler(Leitor.Grupo, kRetencoes, valores);
    }
}

} // namespace velvora::nfse
