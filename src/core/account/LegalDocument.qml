// The legal texts, our own, in both languages. They say what the app stores and sends, and nothing more.
import QtQuick
import Lurova.Core
import Lurova.Kit

ScreenPage {
    id: root

    required property LoginPanelHandler login
    // The document asked for when the page opened; it stays while the page fades out.
    property int document: LoginPanelHandler.Eula

    objectName: "legalDocument"
    onClosed: login.CloseDocument()
    Component.onCompleted: document = login.document
    title: {
        switch (document) {
        case LoginPanelHandler.Gizlilik: return Tr.t("Gizlilik Sözleşmesi", "Privacy Policy")
        case LoginPanelHandler.Kullanim: return Tr.t("Kullanım Koşulları", "Terms of Use")
        case LoginPanelHandler.Aydinlatma: return Tr.t("Aydınlatma Metni", "Data Notice")
        case LoginPanelHandler.Iys: return Tr.t("Ticari İleti İzni", "Marketing Consent")
        default: return Tr.t("Son Kullanıcı Lisans Sözleşmesi", "End-User Licence Agreement")
        }
    }

    readonly property string stored: Tr.t(
        "<b>Ne saklıyoruz.</b> Hesabın için e-posta adresin ya da telefon numaran ve hangi giriş yollarını bağladığın; " +
        "şifren yalnızca geri çevrilemez bir özet olarak tutulur. Oyuncu kaydın: adın, doğum tarihin ve şehrin gibi " +
        "sohbette verdiğin bilgiler, sohbet değişkenlerin, falların ve gelen kutun, altın ve elmas bakiyen, kullandığın " +
        "hakların ve yüklediğin profil fotoğrafı. Bu kayıt hesabının altında sunucumuzda ve bu cihazın veri klasöründe durur. Ayrıca her gün hangi " +
        "fal türlerinin kaç kez açıldığını, bir kez de mesleğini, medeni durumunu, cinsiyetini, yaşını ve doğum şehrini " +
        "sayarız; bu sayaçlar kimliğinle değil, yalnızca toplam olarak tutulur.",
        "<b>What we store.</b> For your account, your e-mail address or phone number and which ways of signing in you " +
        "linked; your password is kept only as a digest that cannot be turned back. Your player record: what you tell " +
        "the chat, such as your name, birth date and city, your chat variables, your readings and inbox, your gold and " +
        "diamond balances, the rights you used and the profile photo you upload. This record sits under your account on our server and in this device's " +
        "data folder. We also count how often each kind of reading is opened each day and, once, your occupation, " +
        "marital status, gender, age and birth city; these counters are kept only as totals, not by who you are.")
    readonly property string sent: Tr.t(
        "<b>Ne gönderiyoruz.</b> Kaydın yalnızca Lurova sunucusuna gider: uygulama odaktan çıktığında, kapanırken ve " +
        "çıkış yaparken. Bir falı ekibimize gönderdiğinde, falın ve sorun yanıtlanmak üzere sunucuda kalır. Uygulamaya " +
        "ya da sunucuya bir yapay zekâ, astroloji, hava durumu, konum ya da görsel tanıma hizmeti bağlanmışsa, yalnızca " +
        "o isteğin gerektirdiği bilgi (sorun, doğum bilgilerin, konumun ya da fotoğrafın) yanıtlanmak üzere o hizmete " +
        "iletilir; bağlı değilse bu işleri sunucunun kendisi yapar. Reklamlar kendi kartlarımızdır; hiçbir reklam ağına " +
        "veri gönderilmez.",
        "<b>What we send.</b> Your record goes only to the Lurova server: when the app loses focus, as it closes and when " +
        "you sign out. When you send a reading to our team, the reading and your question stay on the server to be " +
        "answered. When an AI, astrology, weather, location or image-recognition service is connected to the app or the " +
        "server, only what that request needs (your question, your birth details, your location or your photo) is " +
        "passed to that service to be answered; when none is, the server does that work itself. The adverts are our " +
        "own cards; no data goes to an advertising network.")
    readonly property string rights: Tr.t(
        "<b>Hakların.</b> Hesap ekranından verilerini sıfırlayabilir, hesabını silebilir ve giriş yollarını kaldırabilirsin. " +
        "Verilerini sıfırladığında bu cihazdaki dosyalar ve sunucudaki kaydın yeni bir kayıtla değiştirilir. " +
        "Hesabını sildiğinde giriş bilgilerin (e-posta adresin, telefon numaran, şifre özetin ve bağlı giriş yolların) " +
        "silinir; sunucudaki oyuncu kaydın ve profil fotoğrafın kalır. Kaydının da temizlenmesini istiyorsan hesabını silmeden önce verilerini sıfırla.",
        "<b>Your rights.</b> From the account screen you can reset your data, delete your account and remove ways of " +
        "signing in. Resetting your data replaces the files on this device and your record on the server with a fresh one. " +
        "Deleting your account removes your sign-in details (your e-mail address, phone number, password digest and " +
        "linked ways of signing in); your player record and profile photo stay on the server. To have your record cleared " +
        "as well, reset your data before you delete the account.")

    function body(): string {
        switch (document) {
        case LoginPanelHandler.Gizlilik:
        case LoginPanelHandler.Aydinlatma:
            return stored + "<br><br>" + sent + "<br><br>" + rights
        case LoginPanelHandler.Kullanim:
            return Tr.t("Lurova bir eğlence uygulamasıdır. Fallar ve yorumlar tavsiye değildir; sağlık, hukuk ya da para " +
                        "kararlarını onlara dayandırma. Hesabını başkalarıyla paylaşma ve uygulamayı kötüye kullanma. " +
                        "Altın ve elmas uygulama içinde kalır, paraya çevrilmez.<br><br>" + sent,
                        "Lurova is an entertainment app. Readings and interpretations are not advice; do not base health, " +
                        "legal or money decisions on them. Do not share your account or misuse the app. Gold and diamonds " +
                        "stay inside the app and cannot be turned into money.<br><br>" + sent)
        case LoginPanelHandler.Iys:
            return Tr.t("Lurova sana ticari ileti göndermez: e-posta adresin ve numaran yalnızca giriş ve hesap işlemleri " +
                        "(doğrulama, şifre sıfırlama, giriş kodu) için kullanılır.",
                        "Lurova sends you no marketing messages: your e-mail address and number are used only for signing " +
                        "in and for your account (verification, password reset, sign-in codes).")
        default:
            return Tr.t("Lurova'yı kendi cihazında, kişisel kullanım için kullanma hakkı sana verilir. Uygulamanın kodu, " +
                        "metinleri ve görselleri bize aittir; kopyalanamaz ya da yeniden dağıtılamaz.",
                        "You are granted the right to use Lurova on your own device for personal use. The app's code, " +
                        "texts and pictures are ours; they may not be copied or redistributed.")
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: text.height + 40
        clip: true

        RichBody {
            id: text

            width: parent.width
            tagged: root.body()
        }
    }
}
