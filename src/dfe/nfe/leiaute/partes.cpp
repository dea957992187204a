// The emitter, the recipient, the pickup and delivery places, and who may download the XML.
#include "dfe/localidade.h"
#include "dfe/nfe/leiaute/leiaute_nfe.h"

namespace velvora::nfe {
namespace {

// Binds the shared lookup to the two municipality settings of the options, so the emitter, the
// recipient and the pickup place are resolved alike. The callers build `local` from copies of the
// address fields, and it is moved on from here, so the address itself stays as it was.
Localidade DefinirLocalidade(const OpcoesDoEscritor& opcoes, Localidade local, int cPais)
{
    return dfe::DefinirLocalidade(std::move(local), cPais, opcoes.NormatizarMunicipios, opcoes.PathArquivoMunicipios);
}

/// The seven fields that all four addresses share. Their IDs run on from `letra` and `primeiro` (C06, C07...).
void DescreverLogradouro(const LeiauteNFe& xml, char letra, int primeiro, auto& endereco, const Localidade& local)
{
    // The fields' numbers name them in the writer's alerts alone.
    const auto id = [&](int passo) {
        // With 'C' and 6, steps 0 to 6 give C06 to C12, which is why the emitter's own fields go
        // on at C13; with 'F' and 3 they give F03 to F09. A read gets an empty ID and is spared
        // the formatting.
        return xml.Escrevendo() ? QByteArray(letra + ZerosEsquerda(primeiro + passo, 2).toLatin1()) : QByteArray();
    };
    // The adjusted number is kept in a string of its own and paired with endereco.nro further
    // down, so the model's field is not assigned here.
    const QString numero = ExecutarAjusteTagNro(xml.Opcoes.AjustarTagNro, endereco.nro);
    // The letter doubles as the mark of whose address this is: 'C' raises the shortest xBairro
    // from 1 to 2 characters, while E, F and G accept a single one.
    const bool doEmitente = letra == 'C';

    xml.Campo(tcStr, id(0), "xLgr", 2, 60, Obrigatorio, endereco.xLgr, "Logradouro");
    xml.Campo(tcStr, id(1), "nro", 1, 60, Obrigatorio, EscritoComo(endereco.nro, numero), "Número");
    xml.Campo(tcStr, id(2), "xCpl", 1, 60, Opcional, endereco.xCpl, "Complemento");
    xml.Campo(tcStr, id(3), "xBairro", doEmitente ? 2 : 1, 60, Obrigatorio, endereco.xBairro, "Bairro");
    // The rule judges local.cMun, the code that the lookup gave, and not the raw field. The
    // state's rule works the same way, on local.UF.
    xml.Campo(tcInt, id(4), "cMun", 1, 7, Obrigatorio, EscritoComo(endereco.cMun, local.cMun), "Código do município")
        .Exigir(ValidarMunicipio(local.cMun));
    xml.Campo(tcStr, id(5), "xMun", 2, 60, Obrigatorio, EscritoComo(endereco.xMun, local.xMun), "Nome do município");
    xml.Campo(tcStr, id(6), "UF", 2, 2, Obrigatorio, EscritoComo(endereco.UF, local.UF), "Sigla da UF")
        .Exigir(ValidarUF(local.UF));
}

Localidade LocalidadeDe(const LeiauteNFe& xml, const TEndereco& endereco)
{
    return DefinirLocalidade(xml.Opcoes, {endereco.cMun, endereco.xMun, endereco.UF}, endereco.cPais);
}

// Fills gaps only, so a country that the XML brought is kept. The code and the name are tested
// separately: one may be filled in while the other stays as read.
void SuporBrasil(TEndereco& lido)
{
    if (lido.cPais == 0)
        lido.cPais = kCodigoBrasil;
    if (lido.xPais.isEmpty())
        lido.xPais = "BRASIL";
}

void DescreverEnderEmit(const LeiauteNFe& xml, TEndereco& endereco)
{
    DescreverLogradouro(xml, 'C', 6, endereco, LocalidadeDe(xml, endereco));
    xml.Campo(tcInt, "C13", "CEP", 8, 8, Obrigatorio, endereco.CEP, "CEP");
    // The emitter's code is paired with the constant for Brazil, whereas the recipient's E14
    // passes its own cPais.
    xml.Campo(tcInt, "C14", "cPais", 4, 4, Opcional, EscritoComo(endereco.cPais, kCodigoBrasil), "Código do país");
    xml.Campo(tcStr, "C15", "xPais", 1, 60, Opcional, endereco.xPais, "Nome do país");
    xml.Campo(tcStr, "C16", "fone", 6, 14, Opcional, Digitos(endereco.fone), "Telefone");
    // Must stay after C14 and C15: it can tell a missing country only once both fields have been
    // read.
    if (xml.Lendo())
        SuporBrasil(endereco);
}

void DescreverEmit(const LeiauteNFe& xml, TEmit& emit)
{
    const TIde& ide = xml.Nota.Ide;
    // State registrations are checked only if the option is on and the note was not issued as
    // peAvulsaFisco. Otherwise both rules on IE below pass at once.
    const bool conferirIE = xml.Opcoes.ValidarInscricoes && ide.procEmi != peAvulsaFisco;

    xml.CNPJCPF("C02", "C02a", emit.CNPJCPF);
    xml.Campo(tcStr, "C03", "xNome", 2, 60, Obrigatorio, emit.xNome, "Razão social ou nome");
    xml.Campo(tcStr, "C04", "xFant", 1, 60, Opcional, emit.xFant, "Nome fantasia");
    xml.Grupo("enderEmit", "C05", [&] { DescreverEnderEmit(xml, emit.EnderEmit); });
    // An empty IE fails the first rule and passes the second, so it raises one alert and not two.
    // A filled one is checked against the state in ide.cUF, not the state of the address.
    xml.Campo(tcStr, "C17", "IE", 0, 14, Obrigatorio, EscritoComo(emit.IE, InscricaoEstadual), "Inscrição estadual")
        .Exigir(!conferirIE || !emit.IE.isEmpty(), alerta::kVazio)
        .Exigir(!conferirIE || emit.IE.isEmpty() || IEValida(emit.IE, CodigoParaUF(ide.cUF)));
    xml.Campo(tcStr, "C18", "IEST", 2, 14, Opcional, emit.IEST, "Inscrição do substituto tributário");
    xml.Campo(tcStr, "C19", "IM", 1, 15, Opcional, emit.IM, "Inscrição municipal");
    // The condition looks at IM, not at CNAE: a CNAE without a municipal registration does not
    // meet it.
    xml.Se(!emit.IM.isEmpty()).Campo(tcStr, "C20", "CNAE", 7, 7, Opcional, emit.CNAE, "CNAE fiscal");
    xml.Desde(2).Codigo("C21", "CRT", emit.CRT, "Regime tributário");
}

void DescreverAvulsa(const LeiauteNFe& xml, TAvulsa& avulsa)
{
    xml.Campo(tcStr, "D02", "CNPJ", 14, 14, Obrigatorio, avulsa.CNPJ, "CNPJ do órgão emitente");
    xml.Campo(tcStr, "D03", "xOrgao", 1, 60, Obrigatorio, avulsa.xOrgao, "Órgão emitente");
    xml.Campo(tcStr, "D04", "matr", 1, 60, Obrigatorio, avulsa.matr, "Matrícula do agente");
    xml.Campo(tcStr, "D05", "xAgente", 1, 60, Obrigatorio, avulsa.xAgente, "Nome do agente");
    xml.Campo(tcStr, "D06", "fone", 6, 14, Opcional, Digitos(avulsa.fone), "Telefone");
    xml.UF("D07", "UF", Obrigatorio, avulsa.UF);
    xml.Campo(tcStr, "D08", "nDAR", 1, 60, Opcional, avulsa.nDAR, "Número do documento de arrecadação");
    xml.Data("D09", "dEmi", Opcional, avulsa.dEmi, "Emissão do documento de arrecadação");
    xml.Dinheiro("D10", "vDAR", Opcional, avulsa.vDAR, "Valor do documento de arrecadação");
    xml.Campo(tcStr, "D11", "repEmi", 1, 60, Obrigatorio, avulsa.repEmi, "Repartição emitente");
    xml.Data("D12", "dPag", Opcional, avulsa.dPag, "Pagamento do documento de arrecadação");
}

void DescreverEnderDest(const LeiauteNFe& xml, TEndereco& endereco, const Localidade& local)
{
    DescreverLogradouro(xml, 'E', 6, endereco, local);
    xml.Campo(tcInt, "E13", "CEP", 8, 8, Opcional, endereco.CEP, "CEP");
    // A country may be newer than our list, so only a wrong check digit is refused.
    xml.Campo(tcInt, "E14", "cPais", 4, 4, Opcional, endereco.cPais, "Código do país").Exigir([](int cPais) {
        // Zero means that no country was given, which the optional field allows, so it passes
        // before the check digit is looked at.
        return cPais == 0 || ValidarCodigoPais(cPais) != SituacaoDoPais::DigitoErrado;
    });
    xml.Campo(tcStr, "E15", "xPais", 2, 60, Opcional, endereco.xPais, "Nome do país");
    xml.Campo(tcStr, "E16", "fone", 6, 14, Opcional, Digitos(endereco.fone), "Telefone");
    if (xml.Lendo())
        SuporBrasil(endereco);
}

void DescreverInscricoesDoDest(const LeiauteNFe& xml, TDest& dest, const QString& uf)
{
    // These layouts have no indIEDest, yet the condition for IE below tests it: a leftover
    // inIsento would hold the IE back. This assigns the model, so the caller's note keeps
    // inContribuinte after the write.
    if (xml.Escrevendo() && xml.Versao() < 3.1)
        dest.indIEDest = inContribuinte;
    if (xml.Versao() >= 3)
        xml.Desde(3.1).Codigo("E16a", "indIEDest", dest.indIEDest, "Indicador da inscrição estadual");

    const QString inscricao = InscricaoEstadual(dest.IE);
    // An empty IE counts only below layout 3: true at 2.00, false at 4.00. A filled IE that
    // InscricaoEstadual reduces to nothing still counts, unless the note is an NFC-e.
    const bool temInscricao = dest.IE.isEmpty() ? xml.Versao() < 3 : !inscricao.isEmpty() || !xml.EhNFCe();
    const bool conferir = xml.Opcoes.ValidarInscricoes;
    // ISENTO is recognised in the normalised text and skips the check. Any other number is checked
    // against `uf`, which is empty when the recipient has no address.
    xml.Se(dest.indIEDest != inIsento && temInscricao)
        .Campo(tcStr, "E17", "IE", 0, 14, Obrigatorio, EscritoComo(dest.IE, inscricao), "Inscrição estadual")
        .Exigir(!conferir || dest.IE.isEmpty() || inscricao == "ISENTO" || IEValida(dest.IE, uf));
    xml.Campo(tcStr, "E18", "ISUF", 8, 9, Opcional, dest.ISUF, "Inscrição na SUFRAMA")
        .Exigir(!conferir || dest.ISUF.isEmpty() || ValidarISUF(dest.ISUF));
    if (xml.Escrevendo() || xml.Versao() >= 3)
        xml.Campo(tcStr, "E18a", "IM", 1, 15, Opcional, dest.IM, "Inscrição municipal");
}

void DescreverDest(const LeiauteNFe& xml, TDest& dest)
{
    // From layout 3 a recipient abroad counts as foreign even with no document: the country alone
    // is enough, and idEstrangeiro accepts a length of 0 for that case.
    const bool estrangeiro = xml.Versao() >= 3 && (!dest.idEstrangeiro.isEmpty() || NoExterior(dest.EnderDest.cPais));
    const QString nome =
        xml.EmHomologacao() ? "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL" : dest.xNome;
    // An NF-e has the recipient's address in any case; for other notes a filled xLgr decides. The
    // same flag later blanks the state used to check the IE.
    const bool temEndereco = xml.EhNFe() || !dest.EnderDest.xLgr.isEmpty();
    // Resolved outside the address group because the state is needed again for the IE. Like the
    // flags above, it is worked out before the fields of `dest` are described, so on a read it
    // does not reflect the incoming values.
    const Localidade local = LocalidadeDe(xml, dest.EnderDest);

    if (xml.Versao() >= 3)
        xml.Se(estrangeiro)
            .Campo(tcStr, "E03a", "idEstrangeiro", 0, 20, Obrigatorio, dest.idEstrangeiro, "Documento do estrangeiro");
    // The opposite of the condition on E03a, so a recipient is described by a foreign document or
    // by a CNPJ or CPF, not by both.
    xml.Se(!estrangeiro).CNPJCPF("E02", "E03", dest.CNPJCPF, ObrigatorioSe(xml.EhNFe()));
    xml.Campo(tcStr, "E04", "xNome", 2, 60, ObrigatorioSe(xml.EhNFe()), EscritoComo(dest.xNome, nome),
              "Razão social ou nome");
    xml.Se(temEndereco).Grupo("enderDest", "E05", [&] { DescreverEnderDest(xml, dest.EnderDest, local); });
    DescreverInscricoesDoDest(xml, dest, temEndereco ? local.UF : QString());
    xml.Campo(tcStr, "E19", "email", 1, 60, Opcional, dest.Email, "E-mail");
}

void DescreverLocais(const LeiauteNFe& xml, TLocal& retirada, TLocal& entrega)
{
    // The street alone decides whether the place exists; the other fields are not looked at. The
    // delivery place follows the same rule.
    xml.Se(Algum({retirada.xLgr})).Grupo("retirada", "F01", [&] {
        // The pickup place passes no country of its own, so the lookup borrows the emitter's. This
        // needs the emitter to have been described first.
        const int paisDoEmitente = xml.Nota.Emit.EnderEmit.cPais;
        xml.CNPJCPF("F02", "F02a", retirada.CNPJCPF, Obrigatorio, Zeros::NaoPreencher);
        DescreverLogradouro(xml, 'F', 3, retirada,
                            DefinirLocalidade(xml.Opcoes, {retirada.cMun, retirada.xMun, retirada.UF}, paisDoEmitente));
    });
    xml.Se(Algum({entrega.xLgr})).Grupo("entrega", "G01", [&] {
        xml.CNPJCPF("G02", "G02a", entrega.CNPJCPF, Obrigatorio, Zeros::NaoPreencher);
        // Unlike the pickup place, this one hands over its own three fields without the lookup, so
        // the option NormatizarMunicipios has no effect on it.
        DescreverLogradouro(xml, 'G', 3, entrega, {entrega.cMun, entrega.xMun, entrega.UF});
    });
}

} // namespace

// On a write the order of these calls is the order of the elements, which the NF-e schema fixes. A
// new group has to be called at its place in that sequence.
void DescreverPartes(const LeiauteNFe& xml, TNFe& nota)
{
    xml.Grupo("emit", "C01", [&] { DescreverEmit(xml, nota.Emit); });
    xml.Se(Algum({nota.Avulsa.CNPJ})).Grupo("avulsa", "D01", [&] { DescreverAvulsa(xml, nota.Avulsa); });

    TDest& dest = nota.Dest;
    // A document, a foreign document or the state "EX" is enough to identify the recipient. An
    // NFC-e may go without one; other notes get the group even when nothing identifies the
    // recipient.
    const bool identificado = !dest.CNPJCPF.isEmpty() || !dest.idEstrangeiro.isEmpty() || dest.EnderDest.UF == "EX";
    const bool temDest = xml.Se(identificado || !xml.EhNFCe()).Grupo("dest", "E01", [&] { DescreverDest(xml, dest); });
    // Without the group nothing has set indIEDest, so the read settles it here. A write leaves the
    // field alone.
    if (xml.Lendo() && !temDest)
        dest.indIEDest = inNaoContribuinte;

    DescreverLocais(xml, nota.Retirada, nota.Entrega);
    xml.Lista("autXML", "G50", nota.autXML, [&](TautXML& autorizado) { xml.CNPJCPF("G51", "G52", autorizado.CNPJCPF); })
        .NoMaximo(10);
}

} // namespace velvora::nfe
