// The RPS of the ABRASF layouts, versions 1 and 2. The groups of an RPS lie one level below its wrapper (InfRps, or
// the declaration of version 2), or right under Rps when there is none.
#include "dfe/nfse/leiaute/abrasf.h"
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/leitores/abrasf.h"

#include <QScopedValueRollback>

namespace velvora::nfse {

using namespace leitura;

namespace {

} // namespace

// Fills the note from an RPS of either version, and holds the intermediary and customer parts that
// NFS-e readers call too. For each version a description shared with the layout code runs first
// over a field-by-field reader, and the steps after it correct or add to what it stored, so their
// order matters. Those steps read from Trecho values; where a helper works on the current group, a
// QScopedValueRollback puts the right one in Leitor.Grupo and restores it afterwards.
void TNFSeR::LerIntermediarioABRASF(int nivel)
{
    if (Leitor.rExtrai(nivel, "IntermediarioServico")) {
        TIdentificacaoIntermediarioServico& intermediario = Nota().IntermediarioServico;
        intermediario.RazaoSocial = Texto(Leitor.Grupo, "RazaoSocial");
        intermediario.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoMunicipal");
        if (Leitor.rExtrai(nivel + 1, "CpfCnpj"))
            intermediario.CpfCnpj = CpfOuCnpj(Leitor.Grupo);
    }
}

// nivel is the level of the customer's group, whose subgroups are sought at nivel + 1. With
// numeroSemGrupo, a CpfCnpj that yields no number from its inner tags gives its own text instead.
// Callers read name and address first, because this moves Leitor.Grupo.
void TNFSeR::LerIdentificacaoDoTomador(int nivel, bool numeroSemGrupo)
{
    TDadosTomador& tomador = Nota().Tomador;
    if (Leitor.rExtrai(nivel + 1, "IdentificacaoTomador")) {
        tomador.IdentificacaoTomador.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoMunicipal");
        if (Leitor.rExtrai(nivel + 2, "CpfCnpj")) {
            tomador.IdentificacaoTomador.CpfCnpj = CpfOuCnpj(Leitor.Grupo);
            // A number written right in the group.
            if (numeroSemGrupo && tomador.IdentificacaoTomador.CpfCnpj.isEmpty())
                tomador.IdentificacaoTomador.CpfCnpj = Leitor.Grupo.Interior().Texto();
        }
    }
    if (Leitor.rExtrai(nivel + 1, "Contato")) {
        tomador.Contato.Telefone = Texto(Leitor.Grupo, "Telefone");
        tomador.Contato.Email = Texto(Leitor.Grupo, "Email");
    }
}

// Returns true even when there is neither InfRps nor Rps; the note is then left untouched.
bool TNFSeR::LerRPS_ABRASFv1()
{
    TNFSe& nota = Nota();
    if (!Leitor.Grupo.Grupo("InfRps") && !Leitor.rExtrai(1, "Rps"))
        return true;
    DescreverRpsV1(LeiauteNFSe(dfe::Leiaute::CampoACampo(Leitor), Provedor), nota);

    // What the description leaves to the reader.
    const Trecho infRps = Leitor.Grupo.Grupo("InfRps");
    // The rest reads from this group, so that an RPS without InfRps follows the same path.
    const Trecho grupos = infRps ? infRps : Leitor.Grupo;
    nota.DataEmissaoRps = Dia(grupos.Campo("DataEmissao"));
    // Built from the identification the description has just stored, and written over an ID that
    // was there before.
    if (grupos.Grupo("IdentificacaoRps"))
        nota.InfID.ID = IdDoRps(nota.IdentificacaoRps);
    if (const Trecho servico = grupos.Grupo("Servico")) {
        TDadosServico& dados = nota.Servico;
        dados.Descricao.clear();
        dados.CodigoMunicipio = CompletarMunicipio(dados.CodigoMunicipio);
        // LerItemListaServico takes no argument and works on the current group, hence the
        // temporary move into Servico.
        const QScopedValueRollback dentro(Leitor.Grupo, servico);
        LerItemListaServico();
        if (servico.Grupo("Valores"))
            dados.Valores.Aliquota = AliquotaDoRps(Provedor, dados.Valores.Aliquota);
    }
    if (grupos.Grupo("Tomador") || grupos.Grupo("TomadorServico"))
        FecharEndereco(nota.Tomador.Endereco, nota.PrestadorServico.Endereco.UF);
    return true;
}

// Searches the whole document for the declaration and returns true with the note unchanged if
// there is none. What follows the description depends on the values it stored.
bool TNFSeR::LerRPS_ABRASFv2()
{
    TNFSe& nota = Nota();
    // The outer Rps ends where the inner one closes: the declaration is found in the document.
    const Trecho documento = Leitor.Tudo();
    const Trecho declaracao = documento.Grupo("InfDeclaracaoPrestacaoServico");
    if (!declaracao)
        return true;
    {
        // The inner block ends the move to the whole document as soon as the description is done.
        const QScopedValueRollback noDocumento(Leitor.Grupo, documento);
        DescreverDeclaracaoV2(LeiauteNFSe(dfe::Leiaute::CampoACampo(Leitor), Provedor), nota);
    }

    // What the description leaves to the reader.
    if (Perfil(Provedor).Transacoes.CompetenciaComoMomento)
        nota.Competencia = declaracao.Campo("Competencia").DataHora().toString(kFormatoDataHora);
    // The RPS date also serves as the note's issue date.
    if (const Trecho rps = declaracao.Grupo("Rps"))
        nota.DataEmissao = nota.DataEmissaoRps = Dia(rps.Campo("DataEmissao"));
    if (declaracao.Grupo("IdentificacaoRps"))
        nota.InfID.ID = IdDoRps(nota.IdentificacaoRps);

    TDadosServico& servico = nota.Servico;
    for (TItemServicoCollectionItem& item : servico.ItemServico)
        item.Descricao = item.Discriminacao;
    // The list stands for the service's single group.
    const Trecho lista = declaracao.Grupo("ListaServicos");
    // Takes the rate from the list, over the one the description stored.
    if (lista)
        servico.Valores.Aliquota = lista.Campo("Aliquota").Moeda();
    // A ListaServicos wins over Servico when both exist. The withheld ISS is set here only for the
    // single group, by the same profile rule as in LerNFSe_ABRASFv2.
    if (const Trecho grupo = lista ? lista : declaracao.Grupo("Servico")) {
        servico.Descricao.clear();
        const QScopedValueRollback dentro(Leitor.Grupo, grupo);
        LerItemListaServico();
        if (!lista && grupo.Grupo("Valores"))
            servico.Valores.ValorIssRetido = !Perfil(Provedor).v2.IssRetidoNoValorIss
                                                 ? grupo.Campo("ValorIssRetido").Moeda()
                                             : servico.Valores.IssRetido == stRetencao ? servico.Valores.ValorIss
                                                                                       : Currency();
    }

    // The declaration identifies the provider once; both records are kept equal.
    nota.PrestadorServico.IdentificacaoPrestador.Cnpj = nota.Prestador.Cnpj;
    nota.PrestadorServico.IdentificacaoPrestador.InscricaoMunicipal = nota.Prestador.InscricaoMunicipal;

    if (const Trecho tomador =
            declaracao.Grupo("Tomador") ? declaracao.Grupo("Tomador") : declaracao.Grupo("TomadorServico")) {
        TDadosTomador& dados = nota.Tomador;
        dados.IdentificacaoTomador.InscricaoEstadual = Texto(tomador, "InscricaoEstadual");
        // The other municipality tag is a fallback, used before the address is closed.
        if (dados.Endereco.CodigoMunicipio.isEmpty())
            dados.Endereco.CodigoMunicipio = Texto(tomador, "CodigoMunicipioIBGE");
        FecharEndereco(dados.Endereco, nota.PrestadorServico.Endereco.UF);
    }
    return true;
}

} // namespace velvora::nfse
