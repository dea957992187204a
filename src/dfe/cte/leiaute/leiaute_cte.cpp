/*
 * Adds to the general layout the kinds of field that a CT-e needs, such as times, moments, phones,
 * states, keys and addresses, and sets the order of the groups within infCte. The same calls read
 * or write, depending on the layout's mode. When a document of one given version is read, Conhecer
 * also holds the named elements to the types of its schema.
 */
#include "dfe/cte/leiaute/leiaute_cte.h"

#include "dfe/chave.h"
#include "dfe/fuso_horario.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/xml/texto_xml.h"

#include <algorithm>

namespace velvora::cte {

// Builds the field's number as text: 22 at width 3 gives two digits and one zero, so #022 with a
// length of 4. A number wider than the width is kept whole.
IdDeCampo::IdDeCampo(int numero, int largura)
{
    // The digits from the end of a scratch, then the zeros before them.
    char digitos[12];
    char* inicio = std::end(digitos);
    // Negating as unsigned keeps the lowest int from overflowing, and its ten digits and sign fit
    // the scratch.
    unsigned resto = numero < 0 ? 0U - unsigned(numero) : unsigned(numero);
    // The body runs at least once, so that 0 still yields a digit.
    do {
        *--inicio = char('0' + resto % 10);
        resto /= 10;
    } while (resto != 0);
    if (numero < 0)
        *--inicio = '-';
    const qsizetype escritos = std::end(digitos) - inicio;
    // The upper bound leaves room for the # and the digits when the width is too large. It must
    // not fall below zero, so texto_ has to hold the longest number and the #.
    const qsizetype zeros = std::clamp<qsizetype>(largura - escritos, 0, qsizetype(sizeof texto_) - 1 - escritos);
    texto_[0] = '#';
    std::fill_n(texto_ + 1, zeros, '0');
    std::copy(inicio, std::end(digitos), texto_ + 1 + zeros);
    tamanho_ = 1 + zeros + escritos;
}

void LeiauteCTe::Conhecer(const Tags& tags) const
{
    Leiaute::Conhecer(tags);
    // Versions are doubles, so they are compared with a tolerance. In writing, and in any other
    // version, only the base class's part is done.
    if (!Lendo() || !qFuzzyCompare(Versao(), kVersaoComTipos))
        return;
    const dfe::TiposDoLeiaute& tipos = EhCTeOS() ? TiposDoCTeOS() : TiposDoCTe();
    const Trecho& grupo = GrupoLido();
    for (const Trecho& elemento : grupo.Elementos()) {
        const std::string_view nome = elemento.Nome();
        if (std::ranges::none_of(tags.Todas(), [&](QByteArrayView tag) {
                return std::string_view(tag.data(), size_t(tag.size())) == nome;
            }))
            continue;
        // An element with children is checked as a group from itself down. A leaf is looked up by
        // its parent's name and its own, and passes unchecked when the schema's table has no type
        // for it.
        if (!elemento.Elementos().empty())
            dfe::CamposDoGrupo::ConferirDesde(elemento, tipos);
        else if (const dfe::TipoDoLeiaute* tipo = tipos.Do(grupo.Nome(), nome))
            tipos.Conferir(*tipo, elemento.Valor());
    }
}

void LeiauteCTe::Hora(TextoFixo id, QByteArrayView tag, QTime& hora, TextoFixo rotulo) const
{
    // An invalid time is written as empty text in a mandatory field, while midnight is a valid
    // QTime and comes out as 00:00:00.
    if (Escrevendo())
        Campo(tcStr, id, tag, 8, 8, Obrigatorio, EscritoComo(hora, hora.isValid() ? hora.toString("HH:mm:ss") : ""),
              rotulo);
    else
        Campo(tcHor, id, tag, 8, 8, Obrigatorio, hora, rotulo);
}

void LeiauteCTe::Momento(TextoFixo id, QByteArrayView tag, QDateTime& momento, TextoFixo rotulo) const
{
    const auto comFuso = [&](const QDateTime& valor) {
        return DataHoraComFuso(valor, CodigoParaUF(CTe.ide.cUF), Gerador().Opcoes.TimeZoneConf);
    };
    // From 3.00 on the moment carries its offset: 19 characters of date and time plus six such as
    // -03:00 make the 25. The offset depends on the issuer's state and the time zone settings.
    if (Versao() >= 3)
        Campo(tcStr, id, tag, 25, 25, Obrigatorio, EscritoComo(momento, comFuso), rotulo);
    else
        Campo(tcDatHor, id, tag, 19, 19, Obrigatorio, momento, rotulo);
}

void LeiauteCTe::Fone(TextoFixo id, QString& fone) const
{
    const bool desde300 = Versao() >= 3;
    Campo(tcStr, id, "fone", desde300 ? 6 : 7, desde300 ? 14 : 12, Opcional, Digitos(fone), "Telefone");
}

void LeiauteCTe::UF(TextoFixo id, QByteArrayView tag, QString& uf, TextoFixo rotulo) const
{
    Campo(tcStr, id, tag, 2, 2, Obrigatorio, uf, rotulo).Exigir(ValidarUF);
}

void LeiauteCTe::Chave(TextoFixo id, const Tags& tag, QString& chave, TextoFixo rotulo, TextoFixo rotuloDaConferencia,
                       TdfeTipoCampo tipo) const
{
    Campo(tipo, id, tag, 44, 44, Obrigatorio, Digitos(chave), rotulo);
    const QString digitos = SomenteNumeros(chave);
    // Checked only when writing. An empty key is left to the mandatory field above, so it does not
    // get a second alert here.
    if (Escrevendo() && !digitos.isEmpty() && !ValidarChave(digitos))
        Alerta({id, tag.Escrita(), rotuloDaConferencia}, alerta::kInvalido);
}

void LeiauteCTe::Maximo(TextoFixo id, QByteArrayView tag, size_t itens, size_t limite, TextoFixo rotulo,
                        const QString& maximo) const
{
    // A count equal to the limit passes. The text in maximo only replaces the number shown in the
    // message and has no part in the test.
    if (itens > limite)
        Alerta({id, tag, rotulo}, alerta::kOcorrenciasDemais + (maximo.isEmpty() ? QString::number(limite) : maximo));
}

void DescreverEndereco(const LeiauteCTe& xml, int primeiro, TEndereco& endereco, TipoDeEndereco tipo, int largura)
{
    // Only a party can be abroad; the other kinds of address are taken as Brazilian whatever
    // country the model holds.
    const int pais = tipo == TipoDeEndereco::Parte ? endereco.cPais : kCodigoBrasil;
    const OpcoesDoEscritor& opcoes = xml.Opcoes;
    const Localidade local = DefinirLocalidade({endereco.cMun, endereco.xMun, endereco.UF}, pais,
                                               opcoes.NormatizarMunicipios, opcoes.PathArquivoMunicipios);
    const auto id = [&](int passo) { return IdDoCampo(primeiro + passo, largura); };
    const Ocorrencia naFerroviaOpcional = ObrigatorioSe(tipo != TipoDeEndereco::Ferrovia);

    xml.Texto(id(0), "xLgr", 2, tipo == TipoDeEndereco::Emitente ? 60 : 255, Obrigatorio, endereco.xLgr, "Logradouro");
    xml.Campo(tcStr, id(1), "nro", 1, 60, naFerroviaOpcional,
              EscritoComo(endereco.nro, ExecutarAjusteTagNro(opcoes.AjustarTagNro, endereco.nro)), "Número");
    xml.Texto(id(2), "xCpl", 1, 60, Opcional, endereco.xCpl, "Complemento (Endereço)");
    xml.Texto(id(3), "xBairro", 2, 60, naFerroviaOpcional, endereco.xBairro, "Bairro");
    // The code the document holds is checked, not the one written for abroad.
    xml.Campo(tcInt, id(4), "cMun", 7, 7, Obrigatorio, EscritoComo(endereco.cMun, local.cMun), "Código do Município")
        .Exigir([&](const auto&) { return ValidarMunicipio(endereco.cMun); });
    xml.Campo(tcStr, id(5), "xMun", 2, 60, Obrigatorio, EscritoComo(endereco.xMun, local.xMun), "Nome do Município");
    xml.Numero(tcInt, id(6), "CEP", 8, 8, endereco.CEP, "CEP");
    // The state is checked as it will be written, after the locality was worked out, whereas the
    // town's code above is checked as the model has it.
    xml.Campo(tcStr, id(7), "UF", 2, 2, Obrigatorio, EscritoComo(endereco.UF, local.UF), "Sigla da UF")
        .Exigir([&](const auto&) { return ValidarUF(local.UF); });
    if (tipo == TipoDeEndereco::Parte) {
        xml.Campo(tcInt, id(8), "cPais", 4, 4, Opcional, endereco.cPais, "Código do País");
        xml.Texto(id(9), "xPais", 2, 60, Opcional, endereco.xPais, "Nome do País");
    } else if (tipo == TipoDeEndereco::Emitente) {
        xml.Fone(id(8), endereco.fone);
    }
}

void DescreverInfCte(const LeiauteCTe& xml, TCTe& cte)
{
    // The identification goes first, so that in a reading the state and the model are already
    // known when the later groups consult them.
    xml.Grupo("ide", "#004", [&] { DescreverIde(xml, cte.ide); });
    xml.GrupoOpcional(
        "compl", "#059", cte.Compl.lido, [&] { DescreverCompl(xml, cte.Compl); }, true, true);
    DescreverPartes(xml, cte);
    DescreverValores(xml, cte);
    DescreverNormal(xml, cte);
    DescreverAnexos(xml, cte);
}

} // namespace velvora::cte
