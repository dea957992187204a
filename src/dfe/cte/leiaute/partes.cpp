// The issuer, the payer and the four parties of the freight.
#include "dfe/cte/leiaute/leiaute_cte.h"

namespace velvora::cte {
namespace {

constexpr const char* kNomeEmHomologacao = "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

/// The IDs of a party's group: the group, its CNPJ and CPF, and each field named by the layout.
struct IdsDaParte {
    int grupo, cnpj, cpf, ie, nome, fantasia, fone, isuf, endereco, email;
};

/// Brazil for a country of 0, which the document then holds.
void SuporBrasil(const LeiauteCTe& xml, TEndereco& endereco)
{
    if (xml.Escrevendo() && endereco.cPais == 0)
        endereco.cPais = kCodigoBrasil;
}

void DescreverDocumento(const LeiauteCTe& xml, const IdsDaParte& ids, TParte& parte)
{
    if (xml.Escrevendo() && NoExterior(parte.ender.cPais))
        xml.Campo(tcStr, IdDoCampo(ids.cnpj), "CNPJ", 0, 14, Obrigatorio,
                  EscritoComo(parte.CNPJCPF, QString("00000000000000")), "CNPJ(MF)");
    else
        xml.CNPJCPF(IdDoCampo(ids.cnpj), IdDoCampo(ids.cpf), parte.CNPJCPF);
}

/// Written when there is one, or when the document read had one, however empty: a party abroad, or a person, may
/// have none.
void DescreverInscricao(const LeiauteCTe& xml, int id, TParte& parte)
{
    QString& ie = parte.IE;
    xml.Se(!ie.trimmed().isEmpty() || parte.IEPresente)
        .Campo(tcStr, IdDoCampo(id), "IE", 0, 14, Obrigatorio, EscritoComo(ie, InscricaoEstadual), "Inscrição Estadual")
        .Exigir(!xml.Opcoes.ValidarInscricoes || ie.trimmed().isEmpty() || IEValida(ie, parte.ender.UF));
    if (xml.Lendo())
        parte.IEPresente = static_cast<bool>(xml.GrupoLido().Filho("IE"));
}

void DescreverFone(const LeiauteCTe& xml, int id, QString& fone)
{
    xml.Fone(IdDoCampo(id), fone);
}

void DescreverEmail(const LeiauteCTe& xml, int id, QString& email)
{
    xml.Texto(IdDoCampo(id), "email", 1, 60, Opcional, email, "Endereço de Email");
}

/// Sender, shipper, receiver or addressee; left out without a CNPJ/CPF and a name.
void DescreverParte(const LeiauteCTe& xml, QByteArrayView tag, QByteArrayView tagDoEndereco, const IdsDaParte& ids,
                    TParte& parte)
{
    xml.Se(Algum({parte.CNPJCPF, parte.xNome})).Grupo(tag, IdDoCampo(ids.grupo), [&] {
        SuporBrasil(xml, parte.ender);
        DescreverDocumento(xml, ids, parte);
        DescreverInscricao(xml, ids.ie, parte);
        const QString nome = xml.EmHomologacao() ? kNomeEmHomologacao : parte.xNome;
        xml.Campo(tcStr, IdDoCampo(ids.nome), "xNome", 2, 60, Obrigatorio, EscritoComo(parte.xNome, nome),
                  "Razão Social ou Nome");
        if (ids.fantasia)
            xml.Texto(IdDoCampo(ids.fantasia), "xFant", 2, 60, Opcional, parte.xFant, "Nome de Fantasia");
        DescreverFone(xml, ids.fone, parte.fone);
        if (ids.isuf)
            xml.Texto(IdDoCampo(ids.isuf), "ISUF", 8, 9, Opcional, parte.ISUF, "Inscrição na SUFRAMA")
                .Exigir(!xml.Opcoes.ValidarInscricoes || parte.ISUF.trimmed().isEmpty() || ValidarISUF(parte.ISUF));
        xml.Grupo(tagDoEndereco, IdDoCampo(ids.endereco),
                  [&] { DescreverEndereco(xml, ids.endereco + 1, parte.ender, TipoDeEndereco::Parte); });
        DescreverEmail(xml, ids.email, parte.email);
    });
}

/// A payer that is none of the parties: "toma4", or "toma" of a CT-e OS, which tells its registration's kind.
void DescreverPagador(const LeiauteCTe& xml, const IdsDaParte& ids, TParte& toma)
{
    SuporBrasil(xml, toma.ender);
    const bool doCTeOS = ids.grupo == 63;
    if (!doCTeOS)
        xml.Codigo(IdDoCampo(ids.grupo + 1), "toma", toma.toma, "Tomador do Serviço");
    DescreverDocumento(xml, ids, toma);
    // The layout of the CT-e OS has the indicator in ide; one written here as well is read, else ide's is taken.
    if (doCTeOS && xml.Lendo()) {
        const Conteudo indicador = xml.GrupoLido().CampoFilho("indIEToma");
        toma.indIEToma = indicador.Vazio() ? xml.CTe.ide.indIEToma : indicador.Codigo<TdfeindIEDest>();
    }
    DescreverInscricao(xml, ids.ie, toma);
    xml.Texto(IdDoCampo(ids.nome), "xNome", 2, 60, Obrigatorio, toma.xNome, "Razão Social ou Nome");
    xml.Texto(IdDoCampo(ids.fantasia), "xFant", 2, 60, Opcional, toma.xFant, "Nome de Fantasia");
    DescreverFone(xml, ids.fone, toma.fone);
    xml.Grupo("enderToma", IdDoCampo(ids.endereco),
              [&] { DescreverEndereco(xml, ids.endereco + 1, toma.ender, TipoDeEndereco::Parte); });
    DescreverEmail(xml, ids.email, toma.email);
}

/// A CT-e may be issued by a person, under a CPF; the key holds it zero-filled.
void DescreverEmit(const LeiauteCTe& xml, TEmit& emit)
{
    if (xml.EhCTe() && SomenteNumeros(emit.CNPJ).size() == kDigitosDoCpf)
        xml.CNPJCPF("#098", "#098a", emit.CNPJ);
    else
        xml.Gerador().wCampoCNPJ("#098", emit.CNPJ, kCodigoBrasil);
}

} // namespace

void DescreverToma4(const LeiauteCTe& xml, TParte& toma4)
{
    DescreverPagador(xml, {37, 39, 40, 41, 42, 43, 44, 0, 45, 56}, toma4);
}

void DescreverPartes(const LeiauteCTe& xml, TCTe& cte)
{
    xml.Grupo("emit", "#097", [&] {
        TEmit& emit = cte.emit;
        if (xml.Escrevendo())
            DescreverEmit(xml, emit);
        else
            xml.CNPJCPF("#098", "#098a", emit.CNPJ);
        // Exempt or not, the issuer's registration is its digits. The CT-e's issuer may have none; the CT-e OS's
        // always has one.
        xml.Se(xml.EhCTeOS() || !emit.IE.trimmed().isEmpty())
            .Campo(tcStr, "#099", "IE", 2, 14, Obrigatorio, Digitos(emit.IE), "Inscrição Estadual")
            .Exigir(!xml.Opcoes.ValidarInscricoes || IEValida(emit.IE, emit.enderEmit.UF));
        xml.Texto("#100", "xNome", 2, 60, Obrigatorio, emit.xNome, "Razão Social ou Nome");
        xml.Texto("#101", "xFant", 2, 60, Opcional, emit.xFant, "Nome de Fantasia");
        xml.Grupo("enderEmit", "#102", [&] { DescreverEndereco(xml, 103, emit.enderEmit, TipoDeEndereco::Emitente); });
        // The layout has them here, though the model keeps neither: the substitute's registration, and the tax
        // regime that layout 4.00 adds.
        xml.Conhecer("IEST");
        xml.Conhecer("CRT");
    });

    // A CT-e OS has its payer where the CT-e has the four parties; "toma" of a CT-e stands inside toma3.
    if (xml.EhCTeOS()) {
        xml.Se(Algum({cte.toma.IE, cte.toma.xNome})).Grupo("toma", "#063", [&] {
            DescreverPagador(xml, {63, 64, 65, 67, 68, 69, 70, 0, 71, 82}, cte.toma);
        });
        return;
    }

    const LeiauteCTe doCTe = xml.SoCTe();
    DescreverParte(doCTe, "rem", "enderReme", {112, 113, 114, 115, 116, 117, 118, 0, 119, 130}, cte.rem);
    DescreverParte(doCTe, "exped", "enderExped", {142, 143, 144, 145, 146, 0, 147, 0, 148, 159}, cte.exped);
    DescreverParte(doCTe, "receb", "enderReceb", {160, 161, 162, 163, 164, 0, 165, 0, 166, 177}, cte.receb);
    DescreverParte(doCTe, "dest", "enderDest", {178, 179, 180, 181, 182, 0, 183, 184, 185, 196}, cte.dest);
}

} // namespace velvora::cte
