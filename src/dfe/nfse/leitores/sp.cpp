// The SP layout: an RPS keyed by ChaveRPS, and the note (NFe) keyed by ChaveNFe, with flat names.
#include "base/texto.h"
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/leitores/leitura.h"

namespace velvora::nfse {

using namespace leitura;

namespace {

// Only "C" cancels; an empty or different status counts as normal.
void StatusDoRps(const Conteudo& c, TNFSe& nota)
{
    nota.Status = Igual(c, "C") ? srCancelado : srNormal;
}

// Discriminacao lands in OutrasInformacoes, cut at 2000 characters, and LerRPS_SP then copies it
// to the service.
constexpr Linha<TNFSe> kRps[] = {
    {"DataEmissao", EmDia<&TNFSe::DataEmissaoRps>},
    {"StatusRPS", StatusDoRps},
    {"TributacaoRPS", Em<&TNFSe::TipoTributacaoRPS>},
    {"Discriminacao", EmAte<&TNFSe::OutrasInformacoes, 2000>},
};

// The withheld ISS comes as the words of a boolean, and only "true" gives stRetencao.
constexpr Linha<TValores> kValores[] = {
    {"ValorServicos", Em<&TValores::ValorServicos>},
    {"ValorDeducoes", Em<&TValores::ValorDeducoes>},
    {"AliquotaServicos", Em<&TValores::Aliquota>},
    {"ISSRetido", [](const Conteudo& c, TValores& v) { v.IssRetido = Igual(c, "true") ? stRetencao : stNormal; }},
};

// One table serves both the taker's and the provider's address, since the layout uses the same
// names in each. Cidade holds the municipality's code, not its name.
constexpr Linha<TEndereco> kEndereco[] = {
    {"Logradouro", Em<&TEndereco::Endereco>},
    {"NumeroEndereco", Em<&TEndereco::Numero>},
    {"ComplementoEndereco", Em<&TEndereco::Complemento>},
    {"Bairro", Em<&TEndereco::Bairro>},
    {"Cidade", Em<&TEndereco::CodigoMunicipio>},
    {"UF", Em<&TEndereco::UF>},
    {"CEP", Em<&TEndereco::CEP>},
};

// NumeroLote appears twice on purpose: one row fills the batch number and the other the protocol,
// with the same value. In OpcaoSimples only "0" means not opting; every other code the row
// receives counts as opting.
constexpr Linha<TNFSe> kNota[] = {
    {"NumeroLote", Em<&TNFSe::NumeroLote>},
    {"NumeroLote", Em<&TNFSe::Protocolo>},
    {"DataEmissaoNFe", Em<&TNFSe::DataEmissao>},
    {"DataEmissaoRPS", EmDia<&TNFSe::DataEmissaoRps>},
    {"StatusNFe",
     [](const Conteudo& c, TNFSe& nota) {
         // Status and Cancelada are set together so that they cannot disagree, replacing the
         // defaults that LerNFSe gave them.
         const bool cancelada = Igual(c, "C");
         nota.Status = cancelada ? srCancelado : srNormal;
         nota.Cancelada = cancelada ? snSim : snNao;
     }},
    {"DataCancelamento", [](const Conteudo& c, TNFSe& nota) { nota.NfseCancelamento.DataHora = c.DataHora(); }},
    {"TributacaoNFe", Em<&TNFSe::TipoTributacaoRPS>},
    {"ValorCredito", Em<&TNFSe::ValorCredito>},
    {"OpcaoSimples",
     [](const Conteudo& c, TNFSe& nota) { nota.OptanteSimplesNacional = Igual(c, "0") ? snNao : snSim; }},
};

} // namespace

// Each group is optional: one that is missing leaves its fields untouched, and the result is true
// either way. Each rExtrai that succeeds changes Leitor.Grupo, so the fields of a group must be
// read before the next is extracted.
bool TNFSeR::LerRPS_SP()
{
    TNFSe& nota = Nota();
    if (Leitor.rExtrai(1, "RPS")) {
        Ler(Leitor.Grupo, kRps, nota);
        Ler(Leitor.Grupo, kValores, nota.Servico.Valores);
        Ler(Leitor.Grupo, kRetencoesFederais, nota.Servico.Valores);
        // The rate that kValores has just read is passed through the provider's rule, so this must
        // follow that table.
        nota.Servico.Valores.Aliquota = AliquotaDoRps(Provedor, nota.Servico.Valores.Aliquota);
        nota.Servico.CodigoTributacaoMunicipio = Texto(Leitor.Grupo, "CodigoServico");
        // Depends on kRps having filled OutrasInformacoes above.
        nota.Servico.Discriminacao = nota.OutrasInformacoes;
        TDadosTomador& tomador = nota.Tomador;
        tomador.IdentificacaoTomador.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoMunicipalTomador");
        tomador.IdentificacaoTomador.InscricaoEstadual = Texto(Leitor.Grupo, "InscricaoEstadualTomador");
        tomador.RazaoSocial = Texto(Leitor.Grupo, "RazaoSocialTomador");
        tomador.Contato.Email = Texto(Leitor.Grupo, "EmailTomador");
    }
    if (Leitor.rExtrai(2, "EnderecoTomador"))
        Ler(Leitor.Grupo, kEndereco, nota.Tomador.Endereco);
    if (Leitor.rExtrai(1, "ChaveRPS")) {
        nota.Prestador.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoPrestador");
        nota.IdentificacaoRps = {Texto(Leitor.Grupo, "NumeroRPS"), Texto(Leitor.Grupo, "SerieRPS"), trRPS};
        // The identifier is the RPS number's digits alone: "A12-3" gives "123".
        nota.InfID.ID = SomenteNumeros(nota.IdentificacaoRps.Numero);
    }
    if (Leitor.rExtrai(1, "CPFCNPJTomador"))
        nota.Tomador.IdentificacaoTomador.CpfCnpj = Leitor.rCampoCNPJCPF();
    return true;
}

// The only false result is a document with neither NFe nor CompNfse. Groups missing inside the
// note are skipped without failing it.
bool TNFSeR::LerNFSe_SP()
{
    TNFSe& nota = Nota();
    if (!Leitor.rExtrai(1, "NFe") && !Leitor.rExtrai(1, "CompNfse"))
        return false;
    // The time of receipt is the clock at the moment of reading, not a value of the document, so
    // reading the same note twice gives two times.
    nota.dhRecebimento = QDateTime::currentDateTime();
    // Held in a variable of its own because the level 2 extractions below replace Leitor.Grupo.
    const Trecho grupo = Leitor.Grupo;
    Ler(grupo, kNota, nota);
    const Currency servicos = grupo.Campo("ValorServicos").Moeda();
    const Currency aliquota = grupo.Campo("AliquotaServicos").Moeda();
    const Currency iss = grupo.Campo("ValorISS").Moeda();
    // The calculation base and the net value both take ValorServicos as it stands: services of
    // 1000.00 with deductions of 100.00 give 1000.00 in both, and the deductions stay in their own
    // field. The same figures go to the service's values below.
    nota.ValoresNfse = {.BaseCalculo = servicos, .Aliquota = aliquota, .ValorIss = iss, .ValorLiquidoNfse = servicos};
    TValores& valores = nota.Servico.Valores;
    valores.ValorServicos = valores.BaseCalculo = valores.ValorLiquidoNfse = servicos;
    valores.Aliquota = aliquota;
    valores.ValorIss = iss;
    valores.IssRetido = Igual(grupo.Campo("ISSRetido"), "false") ? stNormal : stRetencao;
    valores.ValorDeducoes = grupo.Campo("ValorDeducoes").Moeda();
    Ler(grupo, kRetencoesFederais, valores);
    nota.Servico.ItemListaServico = Texto(grupo, "CodigoServico");
    nota.Servico.Discriminacao = grupo.Campo("Discriminacao").Texto(2000);
    nota.PrestadorServico.RazaoSocial = Texto(grupo, "RazaoSocialPrestador");
    nota.PrestadorServico.Contato.Email = Texto(grupo, "EmailPrestador");
    nota.Tomador.RazaoSocial = Texto(grupo, "RazaoSocialTomador");
    nota.Tomador.Contato.Email = Texto(grupo, "EmailTomador");

    TIdentificacaoPrestador& prestador = nota.PrestadorServico.IdentificacaoPrestador;
    if (Leitor.rExtrai(2, "ChaveNFe")) {
        prestador.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoPrestador");
        nota.Numero = Texto(Leitor.Grupo, "NumeroNFe");
        nota.CodigoVerificacao = Texto(Leitor.Grupo, "CodigoVerificacao");
    }
    // Read after ChaveNFe, so when both keys are present the provider's registration is the one in
    // ChaveRPS.
    if (Leitor.rExtrai(2, "ChaveRPS")) {
        prestador.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoPrestador");
        nota.IdentificacaoRps = {Texto(Leitor.Grupo, "NumeroRPS"), Texto(Leitor.Grupo, "SerieRPS"), trRPS};
        // An identifier that LerInfNfse found in the attributes is kept; one is built from the RPS
        // only when there was none.
        if (nota.InfID.ID.isEmpty())
            nota.InfID.ID = IdDoRps(nota.IdentificacaoRps);
    }
    // Only a CNPJ is read for the provider, while the taker's document below may be either a CNPJ
    // or a CPF.
    if (Leitor.rExtrai(2, "CPFCNPJPrestador"))
        prestador.Cnpj = Texto(Leitor.Grupo, "CNPJ");
    if (Leitor.rExtrai(2, "EnderecoPrestador")) {
        TEndereco& endereco = nota.PrestadorServico.Endereco;
        Ler(Leitor.Grupo, kEndereco, endereco);
        endereco.TipoLogradouro = Texto(Leitor.Grupo, "TipoLogradouro");
        // The name is looked up from the code, so the address table must have been read first.
        endereco.xMunicipio = NomeDoMunicipio(endereco.CodigoMunicipio);
    }
    if (Leitor.rExtrai(2, "CPFCNPJTomador"))
        nota.Tomador.IdentificacaoTomador.CpfCnpj = Leitor.rCampoCNPJCPF();
    if (Leitor.rExtrai(2, "EnderecoTomador")) {
        Ler(Leitor.Grupo, kEndereco, nota.Tomador.Endereco);
        nota.Tomador.Endereco.xMunicipio = NomeDoMunicipio(nota.Tomador.Endereco.CodigoMunicipio);
    }
    return true;
}

} // namespace velvora::nfse
